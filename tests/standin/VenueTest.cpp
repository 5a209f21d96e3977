/*
 * Checks the data that other tests can build on: the demo café against its named constants, its
 * floor plan pictures, venues generated at several sizes, and the billing of a running row. Each
 * test builds its own venue or row and reads it back through lookups by id, so no test relies on
 * another having run first.
 */
#include "model/order/ArticleType.h"
#include "platform/time/ManualClock.h"
#include "standin/venue/Demo.h"
#include "standin/venue/Generator.h"
#include "standin/venue/Rows.h"
#include "support/Testing.h"

#include <QImage>

namespace qor::standin {
namespace {

TEST(Venue, TheDemoCafeIsAsItsConstantsSay)
{
    using namespace demo::article;
    Venue venue = demo::venue();
    const std::tuple<int, const char *, double> articles[] = {
        {Espresso, "Espresso", 1.6},     {Cappuccino, "Cappuccino", 2.4},
        {Lager, "Lager", 3.5},           {Croissant, "Croissant", 2.2},
        {Burger, "Lipa burger", 11.9},   {FishAndChips, "Fish & chips", 12.5},
        {Cheesecake, "Cheesecake", 4.5}, {Billiards, "Billiards", 3.5},
        {Newspaper, "Newspaper", 2}};
    for (const auto &[id, name, price] : articles) {
        EXPECT_EQ(venue.article(id)["article_name"], name);
        EXPECT_EQ(venue.article(id)["price_bruto"], price);
    }
    EXPECT_EQ(venue.article(Croissant)["article_ean"], "3830000007010");
    EXPECT_EQ(venue.orderOn(demo::table::Waiters)->invoiceId, demo::order::Waiters);
    // The total is three times the 3.5 listed above as the price of billiards.
    EXPECT_EQ(venue.order(demo::order::Billiards)->total(), 10.5);
    for (const Value &article : venue.articlesTop)
        EXPECT_TRUE(article["article_name"].isText());
}

TEST(Venue, OneCafeSharesNothingWithTheNext)
{
    // This venue is a temporary that dies with the statement. The next line builds another, which
    // would show 99 if the two shared their article records.
    demo::venue().article(demo::article::Lager).set("price_bruto", 99);
    EXPECT_EQ(demo::venue().article(demo::article::Lager)["price_bruto"], 3.5);
}

TEST(Venue, FloorPlansArePicturesThatHoldTheirTables)
{
    const Venue venue = demo::venue();
    for (const auto &[index, format] : {std::pair{0, "PNG"}, {1, "JPEG"}}) {
        const Value &plan = venue.graphicalTables.at(index);
        const QImage picture = QImage::fromData(plan["bytes"].asBytes(), format);
        // Stops here on a picture that can't be decoded, whose empty rectangle would fail every
        // position below.
        ASSERT_FALSE(picture.isNull()) << format;
        for (const Value &at : plan["positions"].items()) {
            const QRect area(at["x"].toInt(), at["y"].toInt(), at["width"].toInt(), at["height"].toInt());
            EXPECT_TRUE(picture.rect().contains(area));
            EXPECT_NE(venue.table(at["position_id"].toInt()), nullptr);
        }
    }
}

TEST(Venue, IsGeneratedInAnySize)
{
    // The first size is the edge case of a venue with nothing in it.
    for (const VenueSize &size : {VenueSize{0, 0, 0, 0}, VenueSize{251, 600, 7, 19}, LargeVenue}) {
        const Venue venue = generateVenue(size);
        EXPECT_EQ(venue.articles.size(), size.articles);
        EXPECT_EQ(venue.art2art.size(), size.addonLinks);
        EXPECT_EQ(venue.clients.size(), size.customers);
        EXPECT_EQ(std::ssize(venue.tables), size.tables);
    }
}

/// A running row is billed for every block started since its time stamp. One that lies ahead, where the wall
/// clock has been set back since, is billed as just started, as the terminal shows it.
TEST(Venue, ARunningRowIsBilledByTheBlocksStartedSinceItsTimeStamp)
{
    using namespace std::chrono_literals;
    ManualClock clock;
    // With blocks of 30 minutes at 3.5, minute 29 is still in the first block, minute 30 opens the
    // second (7), and minute 75 is in the third (10.5).
    const std::pair<std::chrono::minutes, double> cases[] = {{0min, 3.5},   {29min, 3.5}, {30min, 7},
                                                             {75min, 10.5}, {-1min, 3.5}, {-60min, 3.5}};
    for (const auto &[ago, value] : cases) {
        // A negative age puts the time stamp ahead of the clock: -1 minute becomes +60 seconds.
        const Record row{{"article_type", ArticleType::TimeBilled},
                         {"invoice_article_status", 0},
                         {"article_type_value", 30},
                         {"unit_prefix_exponent", 1},
                         {"quantity", 1},
                         {"price", 3.5},
                         {"timestamp", timestampOf(clock.now().addSecs(-60 * ago.count()))}};
        EXPECT_EQ(valueOfRow(row), value) << ago.count();
    }
}

} // namespace
} // namespace qor::standin
