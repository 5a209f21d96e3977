#include "ordering/order/SplitBill.h"

#include "fixtures/Sandbox.h"
#include "model/state/AppVars.h"
#include "model/state/UserFlags.h"
#include "ordering/order/Totals.h"
#include "support/Testing.h"

#include <random>

namespace qor::test {
namespace {

using namespace ordering;

class Splitting : public testing::Test, Sandbox {
protected:
    static void setMerging(bool on)
    {
        AppVars::CurrentUser = Record{{"user_id", 1}};
        UserFlags::set(UserFlag::articlesMerge, on);
    }

    /// Each a register row of its own.
    static Line row(int article, double qty, double price = 2, double discount = 0)
    {
        static int rows = 0;
        return std::make_shared<Article>(Article{.article_id = article,
                                                 .qty = qty,
                                                 .priced = price,
                                                 .discount = discount,
                                                 .article_position_uid = QString::number(++rows)});
    }

    static Line withPaidAddon(Line row, double price = 0.5)
    {
        row->paid_addons = {Record{{"article_id", 9}, {"price_bruto", price}}};
        return row;
    }

    /// "3 1 | 1": the quantities on the left and on the right.
    static QString quantities(const SplitBill &bill)
    {
        QStringList texts;
        for (const Side side : {Side::Left, Side::Right}) {
            for (const Line &line : bill.lines(side))
                texts.append(numbers::toText(line->qty));
            texts.append("|");
        }
        return texts.join(u' ').chopped(2);
    }
};

TEST_F(Splitting, AQuantityIsTakenFromTheArticlesLastRowFirst)
{
    const struct {
        bool merging;
        double quantity;
        const char *after;
    } cases[] = {
        {false, 1, "3 9 1 | 1"},       {false, 4, "1 9 | 2 2"},  {false, 5, "9 | 2 3"},
        {true, 4, "1 9 | 4"},          {false, 5.01, "3 9 2 |"}, {false, 0, "3 9 2 |"},
        {false, 1.9, "3 9 0.1 | 1.9"},
    };
    const Lines order{row(7, 3), row(8, 9), row(7, 2)};
    for (const auto &[merging, quantity, after] : cases) {
        setMerging(merging);
        SplitBill bill(order);
        bill.TransferQuantity(*bill.lines(Side::Left)[0], quantity, Side::Left);
        EXPECT_EQ(quantities(bill), after);
    }
}

TEST_F(Splitting, ARowOfLessThanOneTakesItsWholeArticleAlong)
{
    setMerging(true);
    SplitBill bill({row(7, 0.5), row(7, 2, 2, 10)});
    bill.transferOne(*bill.lines(Side::Left)[0], Side::Left);

    EXPECT_EQ(quantities(bill), "| 2 0.5") << "rows of another discount do not merge";
    EXPECT_EQ(bill.lines(Side::Right)[0]->price, 3.6);
}

TEST_F(Splitting, ARowWhoseQuantityCannotBeReadStaysWhereItIs)
{
    // Otherwise a piece of it would go over as a copy that can be read, and be paid.
    // So does one too large to be counted in thousandths, from which a piece would take nothing.
    // With merging on, nothing joins it either, where it would be lost.
    for (const bool merging : {false, true}) {
        setMerging(merging);
        for (const double unreadable : {numbers::NaN, 1e300}) {
            const QString kept = numbers::toText(unreadable);
            const Lines order{row(7, 3), row(7, unreadable)};
            SplitBill bill(order);
            bill.transferOne(*bill.lines(Side::Left)[1], Side::Left);
            EXPECT_EQ(quantities(bill), "3 " + kept + " |");
            bill.transferOne(*bill.lines(Side::Left)[0], Side::Left);
            EXPECT_EQ(quantities(bill), "2 " + kept + " | 1");
            bill.transferOne(*bill.lines(Side::Right)[0], Side::Right);
            EXPECT_EQ(quantities(bill), merging ? "3 " + kept + " |" : "2 " + kept + " 1 |");
            bill.TransferQuantity(*bill.lines(Side::Left)[0], 2, Side::Left);
            EXPECT_EQ(quantities(bill), merging ? "1 " + kept + " | 2" : "1 " + kept + " | 1 1");
        }
    }
}

TEST_F(Splitting, RowsWithPaidAddonsAreNotJoined)
{
    // Each add-on counts once for its line: joined, one would go unpaid.
    setMerging(true);
    SplitBill bill({row(7, 1), withPaidAddon(row(7, 1)), row(7, 1)});
    for (int move = 0; move < 3; ++move)
        bill.transferOne(*bill.lines(Side::Left)[0], Side::Left);

    EXPECT_EQ(quantities(bill), "| 2 1");
    EXPECT_TRUE(bill.lines(Side::Right)[0]->paid_addons.empty());
    EXPECT_EQ(totalOf(bill.lines(Side::Right)), 6.5);
}

TEST_F(Splitting, ARowThatCouldNotCountWhatArrivesLeavesItToARowOfItsOwn)
{
    // Two rows that each can be counted would merge into one that cannot, and no longer move.
    setMerging(true);
    SplitBill bill({row(7, 6e8), row(7, 6e8)});
    bill.TransferQuantity(*bill.lines(Side::Left)[1], 6e8, Side::Left);
    bill.TransferQuantity(*bill.lines(Side::Left)[0], 6e8, Side::Left);
    EXPECT_EQ(quantities(bill), "| 600000000 600000000");

    bill.TransferQuantity(*bill.lines(Side::Right)[0], 1.2e9, Side::Right);
    EXPECT_EQ(quantities(bill), "600000000 600000000 |");

    // Only the last row of the article takes what arrives; an earlier one that could count it does not.
    SplitBill split({row(7, 1), row(7, 1e9), row(7, 3)});
    split.TransferQuantity(*split.lines(Side::Left)[2], 3, Side::Left);
    split.TransferQuantity(*split.lines(Side::Left)[1], 1e9, Side::Left);
    EXPECT_EQ(quantities(split), "1 | 3 1000000000");
    split.transferOne(*split.lines(Side::Left)[0], Side::Left);
    EXPECT_EQ(quantities(split), "| 3 1000000000 1");
}

TEST_F(Splitting, RandomTransfersKeepQuantitiesAndWhatIsOwed)
{
    // A paid add-on counts once for its row, however the row is cut.
    const Lines order{
        withPaidAddon(row(1, 3, 1.99)),         row(1, 2, 1.99, 12.5), row(2, 0.3, 14.9), row(1, 1, 2.5),
        withPaidAddon(row(3, 7.25, 0.35), 1.2), row(1, 1.5, 1.99)};
    std::mt19937 random(6);
    for (int round = 0; round < 40; ++round) {
        setMerging(round % 2 == 0);
        SplitBill bill(order);
        for (int move = 0; move < 50; ++move) {
            const Side from = random() % 2 ? Side::Left : Side::Right;
            if (bill.lines(from).empty())
                continue;
            const Line picked = bill.lines(from)[random() % bill.lines(from).size()];
            if (random() % 2)
                bill.transferOne(*picked, from);
            else
                bill.TransferQuantity(*picked, static_cast<double>(random() % 300) / 100, from);

            const Lines &left = bill.lines(Side::Left);
            const Lines &right = bill.lines(Side::Right);
            ASSERT_NEAR(bill.SUMSameArticlesQty(*picked, Side::Left)
                            + bill.SUMSameArticlesQty(*picked, Side::Right),
                        SplitBill(order).SUMSameArticlesQty(*picked, Side::Left), 1e-9);
            ASSERT_NEAR(totalOf(left) + totalOf(right), totalOf(order),
                        0.005 * static_cast<double>(left.size() + right.size() + order.size()));

            // What is paid names the register rows, and each row is held in full between the two sides.
            const Lines paidLeft = bill.pieces(Side::Left);
            const Lines paidRight = bill.pieces(Side::Right);
            ASSERT_NEAR(totalOf(paidLeft) + totalOf(paidRight), totalOf(order),
                        0.005 * static_cast<double>(paidLeft.size() + paidRight.size() + order.size()));
            QHash<QString, double> held;
            for (const Lines &paid : {paidLeft, paidRight}) {
                for (const Line &piece : paid)
                    held[piece->article_position_uid] += piece->qty;
            }
            for (const Line &line : order)
                ASSERT_NEAR(held.value(line->article_position_uid), line->qty, 1e-9);
        }
    }
}

} // namespace
} // namespace qor::test
