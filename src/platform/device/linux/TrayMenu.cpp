#include "platform/device/linux/TrayMenu.h"

#include "platform/device/linux/BusStructure.h"

#include <QDBusMetaType>

namespace qor {

QDBusArgument &operator<<(QDBusArgument &out, const TrayMenu::Entry &entry)
{
    return writeStructure(out, entry.id, entry.properties);
}

const QDBusArgument &operator>>(const QDBusArgument &in, TrayMenu::Entry &entry)
{
    return readStructure(in, entry.id, entry.properties);
}

QDBusArgument &operator<<(QDBusArgument &out, const TrayMenu::Layout &layout)
{
    return writeStructure(out, layout.entry.id, layout.entry.properties, layout.children);
}

const QDBusArgument &operator>>(const QDBusArgument &in, TrayMenu::Layout &layout)
{
    return readStructure(in, layout.entry.id, layout.entry.properties, layout.children);
}

TrayMenu::TrayMenu(QObject *parent)
    : QObject(parent)
{
    qDBusRegisterMetaType<Entry>();
    qDBusRegisterMetaType<QList<Entry>>();
    qDBusRegisterMetaType<Layout>();
}

void TrayMenu::setItems(std::vector<TrayMenuItem> items)
{
    m_items = std::move(items);
    emit LayoutUpdated(++m_revision, 0);
}

uint TrayMenu::GetLayout(int parentId, int depth, const QStringList &, Layout &layout)
{
    layout = {entry(parentId)};
    if (parentId == 0 && depth != 0) {
        for (int id = 1; isItem(id); ++id)
            layout.children.append(QVariant::fromValue(Layout{entry(id)}));
    }
    return m_revision;
}

QList<TrayMenu::Entry> TrayMenu::GetGroupProperties(const QList<int> &ids, const QStringList &)
{
    QList<Entry> entries;
    for (int id = 0; id <= std::ssize(m_items); ++id) {
        if (ids.isEmpty() || ids.contains(id))
            entries.append(entry(id));
    }
    return entries;
}

void TrayMenu::Event(int id, const QString &event, const QDBusVariant &, uint)
{
    if (event != u"clicked" || !isItem(id))
        return;
    if (const auto onChosen = m_items[id - 1].onChosen)
        onChosen();
}

TrayMenu::Entry TrayMenu::entry(int id) const
{
    if (isItem(id))
        return {id, {{"label", m_items[id - 1].title}}};
    return {id, {{"children-display", "submenu"}}};
}

} // namespace qor
