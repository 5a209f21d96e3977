#pragma once

#include "fixtures/OrderTexts.h"
#include "fixtures/TerminalTest.h"
#include "ordering/flows/PaymentMethods.h"

namespace qor::test {

/// A terminal with short ways to build an order and to read what the kitchen is to be told.
class OrderingTest : public TerminalTest {
protected:
    Line add(Id articleId);
    /// The add-on link record for an add-on or a modifier.
    Value link(Id articleId) const;
    ordering::PaymentMethod method(Id id) const;
    void choosePrinter(const QString &name = demo::printer::Bar);

    /// The register's row for a table.
    Record table(Id positionId);
    void open(Id positionId);
    /// Saves the current order onto the table, and waits until the register has stored it.
    void saveOnto(Id positionId);

    /// Waits until the register holds a reply back, then taps the wait away as an impatient waiter does.
    void tapTheWaitAway();

    QString lines() const { return linesOf(app); }
    QString pending() const { return pendingOf(app); }
    static QString dialogTitle();
};

} // namespace qor::test
