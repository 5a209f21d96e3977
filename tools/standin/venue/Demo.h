#pragma once

#include "standin/venue/Venue.h"

/// The demo café. It is in Slovenia, so its prices read "12,50 EUR".
namespace qor::standin::demo {

/// A fresh café, with the open orders below on its tables.
Venue venue();

/// The installation record of a terminal in the café.
Record installation();

inline constexpr auto VenueName = "Café Lipa";
inline constexpr auto VenueId = "lipa-demo"; ///< The installation's pe_uid.
inline constexpr auto RegisterId = "LIPA-REGISTER";
inline constexpr auto TerminalId = "LIPA-TERMINAL-1"; ///< The installation's registration_app_uid.
inline constexpr auto Token = "demo-token";

struct User {
    int id;
    const char *name;
    const char *pin;
};
inline constexpr User Manager{1, "Manager", "1111"}; ///< Has every right; discounts up to 50 %.
inline constexpr User Waiter{2, "Waiter", "2222"}; ///< Own orders, no removals; discounts up to 10 %.
inline constexpr User Cook{3, "Cook", "3333"}; ///< May not work at a terminal.
inline constexpr User OffDuty{4, "Night waiter", "4444"}; ///< A waiter who has not clocked in.

/// In the order of the register's list.
namespace group {
inline constexpr int Coffee = 1;
inline constexpr int Tea = 2;
inline constexpr int SoftDrinks = 3;
inline constexpr int Beer = 4;
inline constexpr int Wine = 5;
inline constexpr int Cocktails = 6;
inline constexpr int Breakfast = 7;
inline constexpr int Kitchen = 8;
inline constexpr int Desserts = 9;
inline constexpr int Games = 10;
} // namespace group

/// The most-used list begins with the first four of these.
namespace article {
inline constexpr int Espresso = 101; ///< 1.60; nicknamed "Wake-up call"; has the coffee add-ons.
inline constexpr int Cappuccino = 102; ///< 2.40; has the coffee add-ons.
inline constexpr int Lager = 401; ///< 3.50; no add-ons.
inline constexpr int Croissant = 701; ///< 2.20; no add-ons, no nickname; its EAN is 3830000007010.
inline constexpr int Burger = 801; ///< 11.90; has the burger add-ons and a comment of its own, "No bun".
inline constexpr int FishAndChips = 802; ///< 12.50; its name, "Fish & chips", needs escaping.
inline constexpr int Cheesecake = 901; ///< 4.50.
inline constexpr int Billiards = 1001; ///< 3.50 for every started 30 minutes.
inline constexpr int Newspaper = 1003; ///< 2.00; takes no discount.

inline constexpr int ExtraShot = 151; ///< Paid add-on of the coffees, 0.80.
inline constexpr int OatMilk = 152; ///< Paid add-on of the coffees, 0.50.
inline constexpr int Cinnamon = 161; ///< Free add-on of the coffees.
inline constexpr int GlassOfWater = 162; ///< Free add-on of the coffees.
inline constexpr int Decaf = 171; ///< Modifier of the coffees.
inline constexpr int ToGo = 172; ///< Modifier of the coffees.
inline constexpr int Bacon = 851; ///< Paid add-on of the burger, 1.20.
inline constexpr int Cheddar = 852; ///< Paid add-on of the burger, 0.90.
inline constexpr int Ketchup = 861; ///< Free add-on of the burger.
inline constexpr int Pickles = 862; ///< Free add-on of the burger.
inline constexpr int MediumRare = 871; ///< Modifier of the burger.
inline constexpr int WellDone = 872; ///< Modifier of the burger.
} // namespace article

namespace course {
inline constexpr int Starter = 1;
inline constexpr int Main = 2;
inline constexpr int Dessert = 3;
} // namespace course

namespace place {
inline constexpr int Salon = 1; ///< Its floor plan is a PNG picture.
inline constexpr int Terrace = 2; ///< Its floor plan is a JPEG picture.
} // namespace place

/// Position ids. The salon has S1 to S8 (1 to 8), the terrace T1 to T6 (21 to 26).
namespace table {
inline constexpr int Free = 1; ///< "S1 [Salon]"
inline constexpr int Managers = 2; ///< "S2 [Salon]"
inline constexpr int OtherFree = 3; ///< "S3 [Salon]"
inline constexpr int Billiards = 8; ///< "S8 [Salon]"
inline constexpr int FreeOnTerrace = 21; ///< "T1 [Terrace]"
inline constexpr int Waiters = 22; ///< "T2 [Terrace]"
} // namespace table

/// The invoice ids of the open orders, which stand on the tables of the same names.
namespace order {
inline constexpr int Managers =
    801; ///< 20.10: two lagers, and a burger with bacon, ketchup and "Medium rare".
inline constexpr int Waiters =
    802; ///< 11.50: two cappuccinos, a croissant and a cheesecake; for customer::Plain.
inline constexpr int Billiards =
    803; ///< 10.50, the manager's: billiards for 47 minutes so far (two blocks), and a lager.
} // namespace order

struct Customer {
    int id;
    const char *name;
    const char *taxNumber;
};
namespace customer {
inline constexpr Customer Plain{11, "Studio Breza d.o.o.", "100200300"};
inline constexpr Customer Discounted{12, "Hotel Jezero d.d.", "100200400"}; ///< Gets 10 % off.
inline constexpr Customer Foreign{13, "Alpenrad GmbH", "100200500"}; ///< From Austria.
} // namespace customer

/// In the order of the register's list.
namespace payment {
inline constexpr int Cash = 1;
inline constexpr int Card = 2; ///< Named "Platna kartica", which a payment terminal charges.
inline constexpr int OnAccount = 3; ///< Of type 4, which needs a customer.
inline constexpr int OnTheHouse = 4; ///< Restricted to the manager.
inline constexpr int Voucher = 5; ///< Of type 5, which the payment menus leave out.
} // namespace payment

/// Queue names.
namespace printer {
inline constexpr auto Bar = "Bar printer";
inline constexpr auto Network = "Terrace printer"; ///< An LPR printer.
inline constexpr auto Office = "Office printer"; ///< Has no line_chars, so it cannot be tested.
} // namespace printer

} // namespace qor::standin::demo
