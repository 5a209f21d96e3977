#pragma once

#include "standin/venue/Venue.h"

namespace qor::standin {

struct VenueSize {
    int articles = 200;
    int addonLinks = 400;
    int customers = 50;
    int tables = 20;
    int articlesPerGroup = 100;
};

inline constexpr VenueSize SmallVenue;
inline constexpr VenueSize LargeVenue{
    .articles = 10'000, .addonLinks = 20'000, .customers = 50'000, .tables = 200};

/// A venue of that size, the same every time, with no open orders. Its staff, payment methods, printers and
/// courses are the demo café's. Articles, groups, customers and tables are each numbered from 1; every
/// article can be sold, and the add-on links are dealt out evenly among them.
Venue generateVenue(const VenueSize &size);

} // namespace qor::standin
