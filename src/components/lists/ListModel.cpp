/*
 * Maps Qt's roles to columns and announces changes of content to the views in the order that Qt's
 * model rules demand.
 */
#include "components/lists/ListModel.h"

namespace qor {

bool isMarkupRole(QByteArrayView name)
{
    return name == "html" || name.endsWith("Html");
}

ListModel::ListModel(QByteArrayList roles)
    : m_roles(std::move(roles))
{
}

QVariant ListModel::data(const QModelIndex &index, int role) const
{
    // Roles are numbered from Qt::UserRole in the order given, so the third one is Qt::UserRole +
    // 2 and column 2.
    const int column = role - Qt::UserRole;
    if (!index.isValid() || index.row() >= m_count || column < 0 || column >= m_roles.size())
        return {};
    return cell(index.row(), column);
}

QHash<int, QByteArray> ListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_roles.size(); ++i)
        names.insert(Qt::UserRole + i, m_roles[i]);
    return names;
}

void ListModel::replace(int newCount, int head, int tail, const std::function<void()> &store)
{
    // Going from 5 to 7 rows with head 2 and tail 1, end is 4: rows 4 and 5 are inserted, and rows
    // 2 and 3 are announced as changed.
    const int growth = newCount - m_count;
    const int end = std::min(newCount, m_count) - tail;
    if (growth > 0)
        beginInsertRows({}, end, end + growth - 1);
    else if (growth < 0)
        beginRemoveRows({}, end, end - growth - 1);

    // The content must change between the begin and end calls, since views may read the model at
    // either.
    store();
    m_count = newCount;

    if (growth > 0)
        endInsertRows();
    else if (growth < 0)
        endRemoveRows();
    announceChanged(head, end);
    if (growth != 0)
        emit countChanged();
}

void ListModel::announceChanged(int first, int end)
{
    // An empty range is silent, as when head reaches end.
    if (first < end)
        emit dataChanged(index(first), index(end - 1));
}

} // namespace qor
