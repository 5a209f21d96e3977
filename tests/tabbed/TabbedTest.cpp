/*
 * Leads the tests through the tabbed screens by taps, waiting where a screen or its overlay needs
 * time, so that a caller can go on with its next tap.
 */
#include "tabbed/TabbedTest.h"

namespace qor::test {

void TabbedTest::choosePrinter(const QString &name)
{
    app.printerSelected = Record{{"queue_name", name}};
}

void TabbedTest::viewOrder(const QString &table)
{
    tap("TabBar/Orders");
    tap(rowNamed(table));
    ASSERT_TRUE(appears("RemoteOrderDetailView/artList"));
}

void TabbedTest::openOrder(const QString &table)
{
    viewOrder(table);
    tap("open");
    awaitView("GroupsView");
}

QString TabbedTest::rowNamed(const QString &name, const QString &list)
{
    item(list + "/row:0");
    EXPECT_TRUE(disappears("MessageOverlay"));
    for (int index = 0;; ++index) {
        QString row = list + "/row:" + QString::number(index);
        // The whole label has to match, and of two rows with the same name the upper one is
        // returned.
        if (text(row + "/label") == name)
            return row;
    }
}

void TabbedTest::awaitView(const QString &name)
{
    // Both must hold in the same poll, as the view may be current while the overlay still covers
    // it.
    ASSERT_TRUE(eventually([&] { return currentView() == name && !isShown("MessageOverlay"); }))
        << "still on " << currentView().toStdString();
}

QString TabbedTest::changesIn(const QString &requestType) const
{
    QStringList changes;
    const Value request = standIn.last(requestType);
    for (const Value &entry : request["articles_changed"].items())
        changes.append(entry["qty"].toString() + u' ' + entry["article_name"].toString());
    return changes.join(", ");
}

} // namespace qor::test
