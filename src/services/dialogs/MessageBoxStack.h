#pragma once

#include "services/dialogs/MessageBox.h"

#include <QAbstractListModel>

namespace qor {

/// The open boxes, the topmost last. As a model it has one role, "box".
class MessageBoxStack : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY changed)
    Q_PROPERTY(qor::MessageBox *top READ top NOTIFY changed)

public:
    static MessageBoxStack &instance();

    const QList<MessageBox *> &boxes() const { return m_boxes; }
    /// Null when no box is open.
    MessageBox *top() const;

    /// Destroys every box at once, unanswered. Not for a box's own handlers.
    void clear();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void changed();

private:
    friend class MessageBox;

    MessageBoxStack() = default;

    void push(MessageBox *box);
    void remove(MessageBox *box);

    QList<MessageBox *> m_boxes;
};

} // namespace qor
