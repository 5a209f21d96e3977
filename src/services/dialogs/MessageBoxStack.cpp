/*
 * Keeps the open boxes in a list that doubles as a Qt list model, with the end of the list as the
 * top. Adding and removing change the list between the begin and end calls that Qt requires, then
 * emit changed(), which refreshes both the count and the top box.
 */
#include "services/dialogs/MessageBoxStack.h"

namespace qor {

namespace {
constexpr int BoxRole = Qt::UserRole;
}

MessageBoxStack &MessageBoxStack::instance()
{
    static MessageBoxStack stack;
    return stack;
}

MessageBox *MessageBoxStack::top() const
{
    return m_boxes.isEmpty() ? nullptr : m_boxes.last();
}

void MessageBoxStack::push(MessageBox *box)
{
    box->setParent(this);
    beginInsertRows({}, rowCount(), rowCount());
    m_boxes.append(box);
    endInsertRows();
    emit changed();
}

void MessageBoxStack::remove(MessageBox *box)
{
    const int row = static_cast<int>(m_boxes.indexOf(box));
    // A box that is no longer in the list is neither announced nor deleted a second time.
    if (row < 0)
        return;
    beginRemoveRows({}, row, row);
    m_boxes.removeAt(row);
    endRemoveRows();
    emit changed();
    // Later, because the tap that closed the box may still be running, and after the item that drew it.
    box->deleteLater();
}

void MessageBoxStack::clear()
{
    while (MessageBox *box = top())
        remove(box);
    // remove() only schedules deletion, so its boxes are still children here. Deleting them now
    // also drops their pending deferred deletes.
    qDeleteAll(findChildren<MessageBox *>());
}

int MessageBoxStack::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_boxes.size());
}

QVariant MessageBoxStack::data(const QModelIndex &index, int role) const
{
    return role == BoxRole ? QVariant::fromValue(m_boxes.value(index.row())) : QVariant();
}

QHash<int, QByteArray> MessageBoxStack::roleNames() const
{
    return {{BoxRole, "box"}};
}

} // namespace qor
