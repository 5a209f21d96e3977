#pragma once

#include "journeys/shift/Ledger.h"
#include "journeys/shift/Mishaps.h"
#include "screens/ScreenTest.h"

namespace qor::test {

/// A waiter who taps at random while the register fails now and then: it refuses, holds, repeats or loses
/// replies, answers with another type, with prices that cannot be read, with swollen names or without the
/// list, or with a reply to a save, payment or cancel that does not say how far it got, having carried it out
/// or not. The waiter types quantities and prices up to and past what can be counted, and once the register
/// is seen to have settled an order left in doubt, lets go of it. After every action:
/// - what the kitchen has or is about to be told is what is ordered or paid, by article and form;
/// - every amount charged is the total that was shown;
/// - what is paid leaves what is ordered: nothing is paid twice, nor kept once paid;
/// - no answered request has been sent again without a tap, and none has been answered twice;
/// - a reply that cannot be used is not acted on, and is not taken for a register out of reach;
/// - a save or payment left in doubt is told so at once, and is not sent again; while the register has
///   settled it, nothing is invoiced;
/// - no request carries a number that is not finite;
/// - no number is shown in more digits than any amount that can be counted;
/// - any wait can be left.
///
/// QOR_SHIFT_SEED and QOR_SHIFT_ACTIONS give another shift, or a longer one.
class Shift : public ScreenTest {
protected:
    struct Action {
        QString name;
        int weight;
        std::function<void()> perform;
    };
    using Actions = std::vector<Action>;

    Shift();

    /// Works the shift from the set's first screen, and prints how often each thing happened.
    void work();
    /// What the waiter can do on the screen as it stands; a weight of 0 rules an action out.
    virtual Actions choices() = 0;
    /// What the waiter does once the register is seen to have settled the order that the terminal holds:
    /// lets go of it on the terminal, storing nothing more.
    virtual Actions lettingGo() = 0;

    Action tapping(const QString &name, int weight, const QString &path);
    /// One of the items that match, if there is any.
    Action tappingAny(const QString &name, int weight, const QString &pattern);
    Action typing(const QString &name, int weight, const QString &path, const QStringList &texts);
    Action goingBack(const QString &name, int weight);

    QString anyArticle();
    QString anyLine(const QString &prefix);
    /// Quantities just under, at and past the largest that can be counted, some longer than 14 characters,
    /// and near it for steps to take past it.
    static const QStringList EdgeQuantities;
    /// Unit prices so, whose sums with the rest of an order cannot be written to the cent.
    static const QStringList EdgePrices;
    int lineCount() const { return int(app.OrderArticles.size()); }
    /// The weight, provided that the order has lines.
    int withLines(int weight) const { return lineCount() > 0 ? weight : 0; }

    const unsigned seed;
    Dice dice;
    Ledger ledger;

private:
    void step();
    void auditNumbersShown();
    Action draw(const Actions &actions);
    void auditTheDoubt(const Mishaps::Doubt &doubt);
    void clearTheScreen();
    void note(const QString &event);

    Mishaps m_mishaps;
    Subscription m_noting;
    QStringList m_diary;
    QMap<QString, int> m_counts;
};

} // namespace qor::test
