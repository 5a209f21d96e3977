/*
 * Builds a venue of any size by arithmetic on running numbers instead of random choice. The
 * generator starts from a staffed venue and passes it by reference through steps that append
 * articles with their groups, add-on links, customers and rooms. The links refer to articles by
 * number alone, so they rely on article ids running from 1 without gaps.
 */
#include "standin/venue/Generator.h"

#include "model/order/ArticleType.h"
#include "standin/venue/Catalogue.h"
#include "standin/venue/Rooms.h"

namespace qor::standin {
namespace {

constexpr int MostUsedCount = 16;
constexpr int TablesAcross = 3;
constexpr int TablesPerRoom = 9;
// Lies far above the article ids of LargeVenue, so the extras that the links name do not collide
// with them.
constexpr int FirstExtraId = 10'000'001;

constexpr const char *Styles[] = {"Roasted", "Iced", "Smoked", "Fresh", "Spiced", "Grilled", "Sweet"};
constexpr const char *Flavours[] = {"almond", "berry", "cherry", "garlic", "ginger", "honey",
                                    "lemon",  "mint",  "pepper", "plum",   "walnut"};
constexpr const char *Dishes[] = {"cake", "coffee", "salad", "soup", "tea", "toast", "pie", "punch", "roll"};
constexpr const char *Trades[] = {"Studio", "Hotel", "Garage", "Bakery", "Clinic"};
constexpr unsigned Colors[] = {0xC58B5A, 0x7CB342, 0x29B6F6, 0xFFB300,
                               0xD81B60, 0xAB66E8, 0xFF8A50, 0x26A69A};
constexpr int ExtraTypes[] = {ArticleType::PaidAddon, ArticleType::FreeAddon, ArticleType::Modifier};

// Wraps round at the end of the list: number 7 of the seven styles is "Roasted" again. Numbers
// must not be negative, as the cast would turn them into huge ones.
template <typename T, size_t Size>
T pick(const T (&choices)[Size], int number)
{
    return choices[static_cast<size_t>(number) % Size];
}

void addNumberedArticle(Venue &venue, const Group &group, int id)
{
    // The lists hold 7, 11 and 9 words, which share no factor, so the words repeat only after 693
    // ids. Article 1 is "Iced berry coffee 1".
    const QString name =
        QString::asprintf("%s %s %s %d", pick(Styles, id), pick(Flavours, id), pick(Dishes, id), id);
    // Prices run from 1.0 to 14.9 in steps of 0.1: id 139 costs 14.9 and id 140 costs 1.0.
    Record article = addArticle(venue, group, id, name, (10 + id % 140) / 10.0);
    if (id % 25 == 0)
        article.set("haha_name", "Special " + QString::number(id));
}

void addArticles(Venue &venue, const VenueSize &size)
{
    // A group size of 0 would keep the loop below from ever advancing.
    const int perGroup = std::max(1, size.articlesPerGroup);
    for (int done = 0; done < size.articles; done += perGroup) {
        const int id = done / perGroup + 1;
        // The last group takes what is left: 250 articles by 100 make groups of 100, 100 and 50.
        const int count = std::min(perGroup, size.articles - done);
        const Group group{id, "Group " + QString::number(id), pick(Colors, id), id % 2 == 0};
        for (int i = 1; i <= count; ++i)
            addNumberedArticle(venue, group, done + i);
        addGroup(venue, group, count);
        addComment(venue, "To share", 0, id);
    }
    std::vector<Id> mostUsed;
    for (int id = 1; id <= std::min(MostUsedCount, size.articles); ++id)
        mostUsed.push_back(id);
    setMostUsed(venue, mostUsed);
}

void addLinks(Venue &venue, const VenueSize &size)
{
    // Without articles there is nothing to link, and the division by their number would fail.
    for (int i = 0; i < size.addonLinks && size.articles > 0; ++i) {
        // A round gives each article one link to the same extra. With 200 articles, link 200 opens
        // round 1 at article 1, with the free add-on "With berry".
        const int round = i / size.articles;
        const int type = pick(ExtraTypes, round);
        addLink(venue, i % size.articles + 1,
                {{"article_id", FirstExtraId + round},
                 {"article_name", QString("With ") + pick(Flavours, round)},
                 {"article_type", type},
                 {"price_bruto", type == ArticleType::PaidAddon ? 0.5 : 0.0}});
    }
}

void addCustomers(Venue &venue, int count)
{
    for (int id = 1; id <= count; ++id) {
        addCustomer(venue, id, QString::asprintf("%s %d d.o.o.", pick(Trades, id), id),
                    QString::number(100'000'000 + id), "Dolga ulica " + QString::number(id % 200 + 1));
    }
}

Room numberedRoom(int placeId, int tableCount)
{
    Room room{placeId, "Room " + QString::number(placeId)};
    for (int i = 0; i < tableCount; ++i) {
        // Counts on from the rooms before, which must be full: room 2 starts at table 10.
        const int id = (placeId - 1) * TablesPerRoom + i + 1;
        // Three across and three down stay within FloorPlanSize: the ninth table ends at x 550 and
        // y 710.
        const QRect area(50 + i % TablesAcross * 190, 200 + i / TablesAcross * 200, 120, 110);
        room.seats.push_back({id, "Table " + QString::number(id), area});
    }
    return room;
}

void addRooms(Venue &venue, int tables)
{
    // Full rooms have their tables in the same spots and the picture has no lettering, so one
    // drawing serves them.
    static const QByteArray fullRoomPlan = drawFloorPlan(numberedRoom(1, TablesPerRoom), "PNG");
    // 20 tables make rooms of 9, 9 and 2.
    for (int placeId = 1; tables > 0; ++placeId, tables -= TablesPerRoom) {
        const Room room = numberedRoom(placeId, std::min(tables, TablesPerRoom));
        addRoom(venue, room, tables >= TablesPerRoom ? fullRoomPlan : drawFloorPlan(room, "PNG"));
    }
}

} // namespace

Venue generateVenue(const VenueSize &size)
{
    Venue venue = staffedVenue("Generated venue");
    addArticles(venue, size);
    addLinks(venue, size);
    addCustomers(venue, size.customers);
    addRooms(venue, size.tables);
    return venue;
}

} // namespace qor::standin
