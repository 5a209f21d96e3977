#pragma once

#include "platform/value/Keys.h"

#include <deque>
#include <memory>

namespace qor::amf3 {

/// The sequences of field names met so far, as a tree. A dynamic object spells its names out one by one;
/// following them down the tree ends at the Keys that all records with those names share.
class Shapes {
public:
    struct Shape {
        Shape *parent = nullptr;
        qsizetype name = -1;
        quint32 size = 0;
        Shape *lastChild = nullptr; ///< In a list of like records this spares every lookup.
        std::shared_ptr<Keys> keys;
    };

    Shape *empty() { return &m_empty; }
    qsizetype count() const { return std::ssize(m_shapes); }

    /// The same number for equal names.
    qsizetype nameId(const QString &name);
    Shape *extended(Shape *shape, qsizetype name);
    const std::shared_ptr<Keys> &keysOf(Shape *shape);

private:
    Shape m_empty;
    std::deque<Shape> m_shapes;
    QHash<std::pair<Shape *, qsizetype>, Shape *> m_children;
    QStringList m_names;
    QHash<QString, qsizetype> m_nameIds;
};

} // namespace qor::amf3
