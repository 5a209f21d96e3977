/*
 * Tests opening a stored order from the list in the tables popup. The app asks for the list when
 * the popup opens, and after a choice it fetches the lines first and then tells the register that
 * the order is being opened. The order reaches the main screen only if both succeed; otherwise the
 * popup stays open with the choice kept. Held replies and awaited events let the tests look at the
 * moments in between.
 */
#include "single/tables/TablesPopupTest.h"

#include "services/language/Lang.h"

namespace qor::test {
namespace {

class OpeningATable : public TablesPopupTest {
protected:
    OpeningATable() { openSingleSet(); }
};

TEST_F(OpeningATable, TheChosenOrderComesWithItsAddons)
{
    load("btn_open");
    EXPECT_EQ(rowNames(), (QStringList{"S2 [Salon]", "T2 [Terrace]", "S8 [Salon]"}));
    EXPECT_EQ(text(listRow(1) + "/priceLabel"), "11,50 EUR");
    EXPECT_TRUE(text(listRow(1) + "/miscLabel").endsWith(" | Studio Breza d.o.o."));
    EXPECT_EQ(text(listRow(1) + "/subLabel"), demo::Waiter.name);
    EXPECT_FALSE(isShown("order_name") || isShown("btn_save"));
    screenshot("tables-open");

    // Without a choice the tap sends nothing and only puts up the mark; the button becomes primary
    // once a row is chosen.
    tap("btn_open");
    EXPECT_EQ(text("AlertMark"), "?");
    EXPECT_FALSE(property("btn_open", "primary").toBool());
    tap(listRow(0));
    EXPECT_EQ(text("btn_open"), "OTVORI sto\nS2 [Salon]");
    EXPECT_TRUE(property("btn_open", "primary").toBool());
    finishWith("btn_open");

    // The order of the requests matters: if the lines cannot be had, the register is never told of
    // an opening.
    EXPECT_EQ(standIn.requestTypes(), (QStringList{"Positions", "PositionArticles", "OpenPosition"}));
    EXPECT_EQ(describe(standIn.last("Positions")), "{user_id: -1}");
    EXPECT_EQ(describe(standIn.last("PositionArticles")),
              R"({invoice_id: 801, position_id: 2, registration_app_uid: "LIPA-REGISTER"})");
    EXPECT_EQ(describe(standIn.last("OpenPosition")),
              R"({invoice_id: 801, registration_app_uid: "LIPA-REGISTER", user_id: -1})");
    // An add-on is a label within its article's row, so the burger with bacon still counts as one
    // line.
    EXPECT_EQ(lineNames().size(), 2);
    EXPECT_TRUE(text(row(1)).contains("Burger", Qt::CaseInsensitive));
    EXPECT_TRUE(labelsIn(row(1)).join(' ').contains("+ Bacon"));
    EXPECT_EQ(text("pos_total"), "20,10 EUR");
}

TEST_F(OpeningATable, AnOrderWhoseTotalCannotBeCountedShowsTheMark)
{
    standIn.misbehave({.fault = Fault::OverflowingSums, .type = "Positions"}); // the first at 1e308
    load("btn_open");
    EXPECT_EQ(text(listRow(0) + "/priceLabel"), "?");
    // A total that overflows spoils its own row only; the next one still shows its amount.
    EXPECT_EQ(text(listRow(1) + "/priceLabel"), "11,50 EUR");
}

TEST_F(OpeningATable, ThePlaceholderIsKnownByWhatItIsAndNotByItsName)
{
    // With no orders left the list holds a single placeholder row, which can be tapped but does
    // not count as a choice.
    standIn.orders().clear();
    load("btn_open");
    tap(listRow(0));
    EXPECT_EQ(text("btn_open"), "ODABERI sto");
    finishWith("btn_open");
    EXPECT_EQ(standIn.count("PositionArticles"), 0);

    // A real order now bears the very text of the placeholder. Telling them apart by name would
    // make this order impossible to open.
    standin::placeOrder(standIn.venue(), {.userId = demo::Manager.id,
                                          .lines = {{demo::article::Lager}},
                                          .name = Lang::labels("order_list_none")});
    load("btn_open");
    tap(listRow(0));
    finishWith("btn_open");
    EXPECT_EQ(text("pos_total"), "3,50 EUR");
}

TEST_F(OpeningATable, ARefusalKeepsTheChoiceAndLeavingAbandonsAnOpening)
{
    load("btn_open");
    tap(listRow(1));
    standIn.misbehave({.fault = Fault::ErrorCode, .type = "OpenPosition"});
    tap("btn_open");
    EXPECT_EQ(dialogTitle(), Lang::alerts("order_changed_on_pos.title"));
    tapDialog();
    EXPECT_EQ(text("btn_open"), "OTVORI sto\nT2 [Terrace]");

    // The lines are held back so that the popup can be left in the middle of an opening.
    standIn.misbehave({.fault = Fault::Hold, .type = "PositionArticles"});
    tap("btn_open");
    ASSERT_TRUE(eventually([&] { return standIn.heldCount() == 1; }));
    finishWith("btn_cancel");
    standIn.release();
    // Without waiting for the late reply to be handled, the checks below would pass before it had
    // a chance to fill the order.
    awaitEvent("PositionArticles.COMPLETE");

    EXPECT_FALSE(isShown("MessageOverlay"));
    EXPECT_EQ(lineNames(), QStringList());
}

TEST_F(OpeningATable, AnOpeningAnsweredUnusablySaysSoAndKeepsTheChoice)
{
    load("btn_open");
    tap(listRow(1));
    // Answered by another type, by bytes that are no value, by a bare 0 before the true reply, and for the
    // lines also by the register's error answer.
    const std::pair<const char *, Fault> cases[] = {
        {"OpenPosition", Fault::OtherType},     {"OpenPosition", Fault::Garbage},
        {"OpenPosition", Fault::StrayValue},    {"PositionArticles", Fault::StrayValue},
        {"PositionArticles", Fault::OtherType}, {"PositionArticles", Fault::ErrorName},
    };
    for (const auto &[type, fault] : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(type).arg(int(fault)).toStdString());
        standIn.misbehave({.fault = fault, .type = type, .code = 0});
        tap("btn_open");
        ASSERT_TRUE(
            eventually([&] { return text("MessageOverlay/message") == "Error opening position from POS"; }));
        // Dismissing the message leaves the chosen row as it was, so the next round can tap the
        // button at once.
        tapTheWaitAway();
        EXPECT_EQ(text("btn_open"), "OTVORI sto\nT2 [Terrace]");
    }
    // Only the three cases that name this request got that far; in the others the lines failed
    // first.
    EXPECT_EQ(standIn.count("OpenPosition"), 3);

    // Of lines that cannot be had from a register out of reach, the vibration has told.
    standIn.misbehave({Fault::Refuse});
    tap("btn_open");
    awaitEvent("Connection.ERROR");
    // Lets anything still pending come up, since the checks below are about what must not appear.
    settle();
    EXPECT_FALSE(isShown("MessageOverlay"));
    EXPECT_EQ(lineNames(), QStringList());
}

} // namespace
} // namespace qor::test
