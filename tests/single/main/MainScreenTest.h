#pragma once

#include "screens/ScreenTest.h"

namespace qor::test {

class MainScreenTest : public ScreenTest {
public:
    using ScreenTest::ScreenTest;

    static QString tile(int articleId) { return "article:" + QString::number(articleId); }
    static QString group(int groupId) { return "group:" + QString::number(groupId); }
    static QString row(int index) { return "pos_order/row:" + QString::number(index); }

    /// The count on the topmost button of the article; empty where it shows none.
    QString hits(int articleId) { return property(tile(articleId), "hitsLabel").toString(); }
    QStringList lineNames();
    /// -1 for none.
    int selectedRow() { return property("pos_order", "selectedRow").toInt(); }

    /// Takes an order of the register as the tables view does, and waits until it is shown.
    void openStoredOrder(int invoiceId);
    /// Waits until the overlay lets a tap close it, and taps.
    void tapTheWaitAway();
};

} // namespace qor::test
