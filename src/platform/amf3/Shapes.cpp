#include "platform/amf3/Shapes.h"

namespace qor::amf3 {

qsizetype Shapes::nameId(const QString &name)
{
    if (const auto known = m_nameIds.constFind(name); known != m_nameIds.cend())
        return *known;
    m_names.append(name);
    return *m_nameIds.insert(name, m_names.size() - 1);
}

Shapes::Shape *Shapes::extended(Shape *shape, qsizetype name)
{
    if (shape->lastChild && shape->lastChild->name == name)
        return shape->lastChild;
    Shape *&child = m_children[{shape, name}];
    if (!child)
        child = &m_shapes.emplace_back(Shape{.parent = shape, .name = name, .size = shape->size + 1});
    return shape->lastChild = child;
}

const std::shared_ptr<Keys> &Shapes::keysOf(Shape *shape)
{
    if (!shape->keys) {
        QStringList names(shape->size);
        for (const Shape *step = shape; step->parent; step = step->parent)
            names[step->size - 1] = m_names.at(step->name);
        shape->keys = std::make_shared<Keys>(names);
    }
    return shape->keys;
}

} // namespace qor::amf3
