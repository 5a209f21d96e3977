#pragma once

#include "single/main/MainScreenTest.h"

namespace qor::test {

class TablesPopupTest : public MainScreenTest {
protected:
    static QString place(Id id) { return "place:" + QString::number(id); }
    static QString table(Id id) { return "table:" + QString::number(id); }
    static QString listRow(int index) { return "pos_tables_orders/row:" + QString::number(index); }

    /// Taps a button that makes the view load its rows, and waits for them.
    void load(const QString &button)
    {
        tap(button);
        ASSERT_TRUE(disappears("_busy"));
    }

    QStringList rowNames() { return texts("pos_tables_orders/row:*/nameLabel"); }

    /// Taps the button and waits for the main screen.
    void finishWith(const QString &button)
    {
        tap(button);
        ASSERT_TRUE(appears("MainView"));
    }

    /// Where the last save went: position id, name, and the order that was chosen there.
    QString savedTo()
    {
        const Value sent = standIn.last("SavePosition");
        return describe(
            Array{sent["position_id"], sent["position"]["name"], sent["position"]["selected_invoice_id"]});
    }
};

} // namespace qor::test
