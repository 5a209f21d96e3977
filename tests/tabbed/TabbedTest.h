#pragma once

#include "screens/ScreenTest.h"

namespace qor::test {

/// The taps that lead from one screen of the tabbed set to another.
class TabbedTest : public ScreenTest {
protected:
    /// One of the most-used articles, which the articles tab starts with.
    void add(int articleId) { tap("artList/article:" + QString::number(articleId)); }
    void tapMinus(const QString &row) { tapFromRight(row, 45); }
    void tapPlus(const QString &row) { tapFromRight(row, 135); }
    void choosePrinter(const QString &name = demo::printer::Bar);

    /// From any tab, up to the register order view with its lines.
    void viewOrder(const QString &table);
    /// On to the articles tab with that order as the current one.
    void openOrder(const QString &table);
    /// The path of the row of a list of positions that shows this name.
    QString rowNamed(const QString &name, const QString &list = QStringLiteral("ordList"));

    /// Waits for the screen, and for the overlay to go.
    void awaitView(const QString &name);
    /// "-1 Lager, 2 Espresso": a request's kitchen entries.
    QString changesIn(const QString &requestType) const;
};

} // namespace qor::test
