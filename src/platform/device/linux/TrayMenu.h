#pragma once

#include "platform/device/Tray.h"

#include <QDBusVariant>
#include <QVariantMap>

namespace qor {

/// The flat menu of the tray icon, which the desktop draws. The menu itself has id 0, its items 1 and up.
class TrayMenu final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")

public:
    struct Entry {
        int id = 0;
        QVariantMap properties;
    };
    struct Layout {
        Entry entry;
        QVariantList children;
    };

    explicit TrayMenu(QObject *parent);

    void setItems(std::vector<TrayMenuItem> items);

public slots:
    uint GetLayout(int parentId, int depth, const QStringList &propertyNames, qor::TrayMenu::Layout &layout);
    QList<qor::TrayMenu::Entry> GetGroupProperties(const QList<int> &ids, const QStringList &propertyNames);
    void Event(int id, const QString &event, const QDBusVariant &data, uint timestamp);
    /// Whether the menu has to be fetched again first.
    bool AboutToShow(int) { return false; }

signals:
    void LayoutUpdated(uint revision, int parentId);

private:
    bool isItem(int id) const { return id >= 1 && id <= std::ssize(m_items); }
    Entry entry(int id) const;

    std::vector<TrayMenuItem> m_items;
    uint m_revision = 0;
};

} // namespace qor
