#include "standin/venue/Demo.h"

#include "standin/venue/Catalogue.h"
#include "standin/venue/DemoMenu.h"
#include "standin/venue/Rooms.h"

namespace qor::standin::demo {
namespace {

void addCustomers(Venue &venue)
{
    const auto add = [&](const Customer &customer, const char *address) {
        return addCustomer(venue, customer.id, customer.name, customer.taxNumber, address);
    };
    add(customer::Plain, "Trubarjeva cesta 12");
    add(customer::Discounted, "Obala 3").set("customer_discount", 10);

    Record foreign = add(customer::Foreign, "Seeweg 8");
    foreign.set("customer_postnum", "9500");
    foreign.set("customer_post", "Villach");
    foreign.set("customer_country", "AT");

    add({14, "Pevski zbor Slavček", "100200600"}, "Gosposka ulica 5").set("customer_taxc", 0);
    add({15, "Knjigarna Črka s.p.", "100200700"}, "Stari trg 21").set("customer_discount", 5);
    add({16, "Mizarstvo Hrast d.o.o.", "100200800"}, "Tovarniška ulica 40");
}

Room salon()
{
    return {.placeId = place::Salon,
            .name = "Salon",
            .seats = {{1, "S1", {50, 200, 120, 110}},
                      {2, "S2", {240, 200, 120, 110}},
                      {3, "S3", {430, 200, 120, 110}},
                      {4, "S4", {50, 400, 120, 120}, Shape::Round},
                      {5, "S5", {240, 400, 120, 120}, Shape::Round},
                      {6, "S6", {430, 400, 120, 120}, Shape::Round},
                      {7, "S7", {50, 620, 200, 110}},
                      {8, "S8", {330, 610, 220, 130}, Shape::Billiards}}};
}

Room terrace()
{
    return {.placeId = place::Terrace,
            .name = "Terrace",
            .isOutdoors = true,
            .seats = {{21, "T1", {60, 130, 130, 130}, Shape::Round},
                      {22, "T2", {410, 130, 130, 130}, Shape::Round},
                      {23, "T3", {60, 360, 130, 130}, Shape::Round},
                      {24, "T4", {410, 360, 130, 130}, Shape::Round},
                      {25, "T5", {60, 590, 200, 110}},
                      {26, "T6", {340, 590, 200, 110}}}};
}

void addOpenOrders(Venue &venue)
{
    using namespace article;
    placeOrder(venue, {.tableId = table::Managers,
                       .userId = Manager.id,
                       .lines = {{Lager, 2}, {Burger, 1, {Bacon, Ketchup, MediumRare}}},
                       .minutesAgo = 25});
    placeOrder(venue, {.tableId = table::Waiters,
                       .userId = Waiter.id,
                       .lines = {{Cappuccino, 2}, {Croissant}, {Cheesecake}},
                       .customerId = customer::Plain.id,
                       .minutesAgo = 12});
    placeOrder(venue, {.tableId = table::Billiards,
                       .userId = Manager.id,
                       .lines = {{Billiards}, {Lager}},
                       .minutesAgo = 47});
}

} // namespace

Venue venue()
{
    // Drawn once: every test makes a café of its own.
    static const QByteArray salonPlan = drawFloorPlan(salon(), "PNG");
    static const QByteArray terracePlan = drawFloorPlan(terrace(), "JPEG");

    Venue venue = staffedVenue(VenueName);
    addMenu(venue);
    addCustomers(venue);
    addRoom(venue, salon(), salonPlan);
    addRoom(venue, terrace(), terracePlan);
    addOpenOrders(venue);
    return venue;
}

Record installation()
{
    return {{"cmp_name", "Lipa gostinstvo d.o.o."},
            {"cmp_address", "Lipov trg 1"},
            {"cmp_post", "1000 Ljubljana"},
            {"cmp_country", "SI"},
            {"cmp_taxnum", "12345679"},
            {"pe_uid", VenueId},
            {"pe_name", VenueName},
            {"pe_name_only", "Lipa"},
            {"pe_address", "Lipov trg 1"},
            {"pe_post", "1000 Ljubljana"},
            {"description", "Terminal 1"},
            {"registration_app_uid", TerminalId},
            {"token", Token}};
}

} // namespace qor::standin::demo
