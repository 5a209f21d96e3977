#pragma once

#include "standin/venue/Venue.h"

// The records that the demo café and the generated venues are made of.
namespace qor::standin {

struct Group {
    Id id = 0;
    QString name;
    unsigned color = 0;
    bool isFood = false; ///< Taxed at the lower rate and made in the kitchen instead of at the bar.
};

/// Adds an ordinary article and gives its record.
Record addArticle(Venue &venue, const Group &group, Id id, const QString &name, double price);
/// Adds the group to the group list; its articles come first, since it counts them.
void addGroup(Venue &venue, const Group &group, int articleCount);
/// Offers an add-on or a modifier with an article.
void addLink(Venue &venue, Id articleId, const Record &extra);
void addComment(Venue &venue, const QString &text, Id articleId, Id groupId);
/// Adds a customer from Ljubljana without a discount and gives its record.
Record addCustomer(Venue &venue, Id id, const QString &name, const QString &taxNumber,
                   const QString &address);
/// Also sets how many there are.
void setMostUsed(Venue &venue, const std::vector<Id> &articleIds);

/// A venue with staff, permissions, payment methods, printers and courses, and nothing to sell yet.
Venue staffedVenue(const QString &name);

} // namespace qor::standin
