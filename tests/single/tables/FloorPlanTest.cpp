/*
 * Tests choosing a table on the drawn plan of a place, both for saving an order and for opening
 * one. The fixture turns the plans on, startSavingIn() brings an Espresso and shows a place, and a
 * tap on a table then selects it before the button sends the choice. What reached the register is
 * compared by table id, name and invoice id, where 0 stands for a table without an order. The last
 * tests take away the plan or its picture and check what is shown instead.
 */
#include "single/tables/TablesPopupTest.h"

#include "model/state/UserFlags.h"
#include "standin/venue/Rooms.h"

#include <QBuffer>
#include <QImage>

namespace qor::test {
namespace {

using namespace demo::article;

// Encodes an empty picture in memory. One bit per pixel keeps even 6000 by 6000 at about 4.5 MB
// before encoding. QImage leaves its pixels uninitialised, hence the fill, and save() opens the
// buffer itself.
QByteArray blankPicture(const QSize &size, const char *format)
{
    QImage image(size, QImage::Format_Mono);
    image.fill(0);
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

class OnTheFloorPlan : public TablesPopupTest {
protected:
    OnTheFloorPlan()
    {
        openSingleSet();
        UserFlags::set(UserFlag::graphicalTables, true);
    }

    // The Espresso comes first so that there is a change to save.
    void startSavingIn(Id placeId)
    {
        tap(tile(Espresso));
        load("btn_save");
        load(place(placeId));
    }

    // The record returned shares its contents with the one in app.graphicalTables: tests call
    // set() on the result to change what the popup reads. Without a plan for the salon it is an
    // empty record, and writing to that changes nothing in the app.
    Record salonPlan()
    {
        for (const Value &plan : app.graphicalTables) {
            if (plan["id"] == demo::place::Salon)
                return plan.asRecord();
        }
        return {};
    }
};

TEST_F(OnTheFloorPlan, AnOrderIsSavedToAFreeTableAndReopenedFromIt)
{
    startSavingIn(demo::place::Salon);
    EXPECT_FALSE(isShown("order_name") || isShown("pos_tables_orders"));
    EXPECT_EQ(text(table(demo::table::Managers)), "S2\n20,10");
    EXPECT_EQ(bounds("imageDisplay").height(), bounds("imageScroller").height());
    tap(table(demo::table::Free));
    // Choosing another table has to release the first, as an order goes to one table only.
    tap(table(demo::table::OtherFree));
    EXPECT_EQ(property(table(demo::table::Free), "state"), "normal");
    EXPECT_EQ(property(table(demo::table::OtherFree), "state"), "selected");
    screenshot("plan-save");
    finishWith("btn_save");
    EXPECT_EQ(savedTo(), R"([3, "S3 [Salon]", 0])");

    load("btn_open");
    load(place(demo::place::Salon));
    tap(table(demo::table::Managers));
    // For opening, a free table is no choice, so the button asks for one again. The other table
    // now holds the order saved above.
    tap(table(demo::table::Free));
    EXPECT_EQ(text("btn_open"), "ODABERI sto");
    tap(table(demo::table::OtherFree));
    EXPECT_EQ(text("btn_open"), "OTVORI sto\nS3 [Salon]");
    finishWith("btn_open");
    EXPECT_EQ(lineNames(), QStringList{"Espresso"});
}

TEST_F(OnTheFloorPlan, APlaceAndATableWhoseIdsLieBeyondThirtyTwoBitsAreChosenAndSavedOnto)
{
    // The lower 32 bits of this id equal the salon's, so an id cut short would choose the wrong
    // place. The table's id is 2 to the power of 53, or 9007199254740992, whose lower 32 bits are
    // all zero.
    constexpr Id Garden = (Id{1} << 32) + demo::place::Salon;
    constexpr Id Bench = Id{1} << 53;
    const standin::Room garden{
        .placeId = Garden, .name = "Garden", .seats = {{Bench, "G1", {60, 130, 200, 110}}}};
    standin::addRoom(standIn.venue(), garden, standin::drawFloorPlan(garden, "PNG"));
    // The room was added at the register only, so the app has to fetch it before it can be chosen.
    synchronise();

    startSavingIn(Garden);
    EXPECT_EQ(property(place(Garden), "selected"), true);
    tap(table(Bench));
    EXPECT_EQ(property(table(Bench), "state"), "selected");
    finishWith("btn_save");
    EXPECT_EQ(savedTo(), R"([9007199254740992, "G1 [Garden]", 0])");
}

TEST_F(OnTheFloorPlan, ATableWithAnOrderInAnyOfItsRowsIsOccupiedAndTakesTheLines)
{
    // Both rows describe the same table, the first without an order and the second with order 802.
    // Looking at the first row alone would take the table for free and save with invoice id 0.
    const auto rowFor = [](int invoice_id, int invoice_status) {
        return Record{{"place_id", demo::place::Terrace}, {"position_id", demo::table::Waiters},
                      {"invoice_id", invoice_id},         {"invoice_status", invoice_status},
                      {"name", "T2 [Terrace]"},           {"price", 11.5}};
    };
    standIn.misbehave({.fault = standin::Fault::Substitute,
                       .type = "Tables",
                       .data = Record{{"payload", List{rowFor(0, 0), rowFor(demo::order::Waiters, 1)}}}});
    startSavingIn(demo::place::Terrace);

    EXPECT_EQ(text(table(demo::table::Waiters)), "T2\n11,50");
    tap(table(demo::table::Waiters));
    screenshot("plan-terrace");
    resize(1280, 800);
    EXPECT_LT(bounds("btn_save").left() - bounds("btn_cancel").right(), 40); // Together, under the thumb.
    EXPECT_GT(bounds("imageScroller").height(), 1000);
    screenshot("plan-tablet");
    finishWith("btn_save");
    EXPECT_EQ(savedTo(), R"([22, "T2 [Terrace]", 802])");
}

TEST_F(OnTheFloorPlan, AStoredOrderMovesToTheChosenTable)
{
    openStoredOrder(demo::order::Waiters);
    startSavingIn(demo::place::Salon);
    tap(table(demo::table::Free));
    finishWith("btn_save");

    Record sent = standIn.last("SavePosition").asRecord();
    // The four lines are the whole order, but only the Espresso is a change. It raises the total
    // from 11.5 to 13.1.
    EXPECT_EQ(sent["articles"].items().size(), 4U);
    EXPECT_EQ(sent["articles_changed"].items().size(), 1U);
    sent.remove("articles");
    sent.remove("articles_changed");
    // Moving changes the position to 1 and keeps invoice 802 and customer 11, so the register sees
    // the same order at another table.
    EXPECT_EQ(
        describe(sent),
        R"({IUID: "LIPA-TERMINAL-1", customer_id: 11, position: {customer_id: 11, customer_name: null, )"
        R"(invoice_id: 802, invoice_status: null, isLocalOrder: false, loc_name: "S1 [Salon]", )"
        R"(loc_timestamp: "24.12. 18:05", name: "S1 [Salon]", price: "13,1000", selected_invoice_id: 802, )"
        R"(takeOver: false, timestamp: null, user_id: 1, user_name: "Manager"}, position_id: 1, )"
        R"(price: "13.1", user_id: 1})");
}

TEST_F(OnTheFloorPlan, APlaceWithoutAPlanShowsTheList)
{
    // With its id changed, the plan no longer belongs to the salon.
    salonPlan().set("id", 99);
    startSavingIn(demo::place::Salon);

    EXPECT_EQ(rowNames().value(0), "S1 [Salon]");
    EXPECT_TRUE(isShown("order_name"));
}

TEST_F(OnTheFloorPlan, WithoutAUsablePictureTheTablesStandUnscaled)
{
    // Nothing at all, a file cut off after 200 bytes, a picture with few pixels but 20,000 wide,
    // one of 36 million pixels, and one of modest size in another format.
    const QByteArray pictures[] = {
        {},
        salonPlan()["bytes"].asBytes().left(200),
        blankPicture({20'000, 8}, "PNG"),
        blankPicture({6000, 6000}, "PNG"),
        blankPicture({600, 800}, "BMP"),
    };
    salonPlan()["positions"].items()[0].asRecord().set("position_type", 100);
    salonPlan()["positions"].items()[1].asRecord().set("position_type", 101);
    startSavingIn(demo::place::Salon);

    for (const QByteArray &picture : pictures) {
        salonPlan().set("bytes", picture);
        // Choosing the place again rebuilds the plan with the new picture, so the popup can stay
        // open for all rounds.
        load(place(demo::place::Salon));
        EXPECT_EQ(bounds(table(1)).size(), QSizeF(120, 110));
        EXPECT_FALSE(isShown(table(2)));
    }
    screenshot("plan-without-picture");
}

} // namespace
} // namespace qor::test
