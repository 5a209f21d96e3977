#include "standin/venue/DemoMenu.h"

#include "model/order/ArticleType.h"
#include "standin/venue/Catalogue.h"
#include "standin/venue/Demo.h"

namespace qor::standin::demo {
namespace {

using namespace ArticleType;

struct Dish {
    const char *name;
    double price;
    const char *nickname = "";
};

struct Extra {
    int id;
    const char *name;
    int type;
    double price = 0;
};

struct Section {
    Group group;
    std::vector<Dish> dishes; ///< Numbered from the group's id times 100, plus 1.
    std::vector<const char *> comments;
    std::vector<Extra> extras;
    int dishesWithExtras = 100; ///< Counted from the first.
};

// clang-format off
const std::vector<Section> &menu()
{
    static const std::vector<Section> sections{
        {{group::Coffee, "Coffee", 0xC58B5A},
         {{"Espresso", 1.60, "Wake-up call"}, {"Cappuccino", 2.40, "Cloud nine"}, {"Macchiato", 1.80},
          {"Double espresso", 2.60, "Deadline"}, {"Americano", 2.10}, {"Flat white", 3.10}, {"Caffè latte", 2.80},
          {"Turkish coffee", 2.20}, {"Iced coffee", 3.90}, {"Hot chocolate", 3.40, "Warm hug"}},
         {"Extra hot", "Cold milk", "No sugar", "Large cup"},
         {{article::ExtraShot, "Extra shot", PaidAddon, 0.80}, {article::OatMilk, "Oat milk", PaidAddon, 0.50},
          {153, "Whipped cream", PaidAddon, 0.60}, {article::Cinnamon, "Cinnamon", FreeAddon},
          {article::GlassOfWater, "Glass of water", FreeAddon}, {article::Decaf, "Decaf", Modifier},
          {article::ToGo, "To go", Modifier}}},
        {{group::Tea, "Tea", 0x7CB342},
         {{"Linden tea", 2.30, "House brew"}, {"Green tea", 2.30}, {"Earl Grey", 2.30}, {"Mint tea", 2.30},
          {"Fresh ginger tea", 3.20}, {"Chai latte", 3.50}},
         {"Milk on the side"},
         {{251, "Honey", PaidAddon, 0.40}, {261, "Lemon", FreeAddon}}},
        {{group::SoftDrinks, "Soft drinks", 0x29B6F6},
         {{"Still water", 1.90}, {"Sparkling water", 2.00}, {"Cola", 2.90}, {"Tonic", 2.90},
          {"Homemade lemonade", 3.20, "Sour face"}, {"Elderflower cordial", 2.80}, {"Fresh orange juice", 4.20},
          {"Apple juice", 2.70}, {"Peach iced tea", 2.90}, {"Berry smoothie", 4.80}},
         {"No ice", "With a straw", "Room temperature"}},
        {{group::Beer, "Beer", 0xFFB300},
         {{"Lager", 3.50, "The usual"}, {"Small lager", 2.60}, {"Wheat beer", 3.90}, {"Pale ale", 4.40},
          {"Stout", 4.60}, {"Grapefruit shandy", 3.30}, {"Alcohol-free beer", 3.20, "Driver"}, {"Cider", 3.80}},
         {"Chilled glass", "No glass"}},
        {{group::Wine, "Wine", 0xD81B60},
         {{"House white", 2.20}, {"House red", 2.20}, {"Rebula", 3.60}, {"Malvazija", 3.40}, {"Teran", 3.50},
          {"Pinot noir", 4.50}, {"Rosé", 3.20}, {"Sparkling wine", 4.20, "Bubbles"}},
         {"Water on the side"}},
        {{group::Cocktails, "Cocktails", 0xAB66E8},
         {{"Orange spritz", 5.90, "Sunset"}, {"Hugo", 5.90}, {"Mojito", 7.50}, {"Negroni", 7.90},
          {"Gin & tonic", 6.80}, {"Espresso martini", 8.20}, {"Whisky sour", 7.90}, {"Blueberry brandy", 3.20}},
         {"Less ice", "Not too sweet"},
         {{651, "Double measure", PaidAddon, 2.50}, {661, "Slice of lime", FreeAddon}}},
        {{group::Breakfast, "Breakfast", 0xFF8A50, true},
         {{"Croissant", 2.20}, {"Almond croissant", 2.90}, {"Ham and cheese toast", 4.50}, {"Avocado toast", 7.40},
          {"Scrambled eggs", 5.80}, {"Eggs Benedict", 8.90}, {"Granola with yoghurt", 5.20},
          {"Pancakes with maple syrup", 6.30}},
         {"Warmed up", "Gluten-free"}},
        {{group::Kitchen, "Kitchen", 0xEF5350, true},
         {{"Lipa burger", 11.90, "Big one"}, {"Fish & chips", 12.50}, {"Soup of the day", 4.60},
          {"Caesar salad", 9.80}, {"Greek salad", 8.60}, {"Club sandwich", 8.90}, {"Mushroom risotto", 11.40},
          {"Štruklji with cottage cheese", 8.20}, {"Carniolan sausage with mustard and horseradish", 9.50},
          {"French fries", 3.60}},
         {"No onion", "Sauce on the side", "To share", "Nut allergy"},
         {{article::Bacon, "Bacon", PaidAddon, 1.20}, {article::Cheddar, "Cheddar", PaidAddon, 0.90},
          {853, "Fried egg", PaidAddon, 1.00}, {article::Ketchup, "Ketchup", FreeAddon},
          {article::Pickles, "Pickles", FreeAddon}, {article::MediumRare, "Medium rare", Modifier},
          {article::WellDone, "Well done", Modifier}},
         1},
        {{group::Desserts, "Desserts", 0xF48FB1, true},
         {{"Cheesecake", 4.50}, {"Cream cake", 4.80, "Lake view"}, {"Apple strudel", 3.90}, {"Chocolate cake", 4.60},
          {"Tiramisu", 4.90}, {"Walnut potica", 3.70}, {"Panna cotta", 4.20}, {"Scoop of ice cream", 1.80}},
         {"Two spoons", "With a candle"}},
        {{group::Games, "Games & more", 0x26A69A},
         {{"Billiards", 3.50}, {"Darts", 2.00}, {"Newspaper", 2.00}, {"Coffee beans, 250 g", 9.90}}},
    };
    return sections;
}
// clang-format on

void addSection(Venue &venue, const Section &section)
{
    const Group &group = section.group;
    const Id firstId = group.id * 100 + 1;
    int count = 0;
    for (const Dish &dish : section.dishes)
        addArticle(venue, group, firstId + count++, dish.name, dish.price).set("haha_name", dish.nickname);
    addGroup(venue, group, count);

    for (const Extra &extra : section.extras) {
        Record record = addArticle(venue, group, extra.id, extra.name, extra.price);
        record.set("article_type", extra.type);
        for (int i = 0; i < std::min(count, section.dishesWithExtras); ++i)
            addLink(venue, firstId + i, record);
    }
    for (const char *comment : section.comments)
        addComment(venue, comment, 0, group.id);
}

void billByTheHalfHour(Record article)
{
    article.set("article_type", TimeBilled);
    article.set("article_type_value", 30);
    article.set("unit_prefix_name", "minute");
    article.set("unit_prefix_exponent", 1);
}

} // namespace

void addMenu(Venue &venue)
{
    using namespace article;
    for (const Section &section : menu())
        addSection(venue, section);

    billByTheHalfHour(venue.article(Billiards));
    venue.article(Newspaper).set("allow_rabat", 0);
    addComment(venue, "No bun", Burger, 0);
    setMostUsed(venue, {Espresso, Cappuccino, Lager, Croissant, Burger, Cheesecake, 107, 201, 302, 305, 501,
                        601, 703, FishAndChips, 810, 902});
}

} // namespace qor::standin::demo
