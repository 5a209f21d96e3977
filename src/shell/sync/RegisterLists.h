#pragma once

#include "platform/value/Value.h"

#include <QDateTime>

namespace qor {

/// The id of the group that the terminal itself puts first, for the most-used articles.
constexpr int MOST_USED_GROUP_ID = -1;

/// What a synchronisation brings from the register. Each list holds records only, and is refilled but never
/// replaced, so a screen may keep it and follow its changes.
struct RegisterLists {
    List settings;
    List users;
    List permissions;
    List articles;
    List articlesTop; ///< The most-used articles.
    List comments;
    List art2art; ///< The links from articles to their add-ons and modifiers.
    List groups; ///< The most-used group, then the register's.
    List walks; ///< The courses.
    List clients; ///< The customers.
    List places;
    List graphicalTables; ///< The floor plans.
    List payments; ///< In the reverse of the register's order.
    List printers; ///< The three on-device entries, then the register's.
    List rainbow; ///< Which users may take which payment methods.

    int QORServerVersion = 0;
    /// The end of the last complete synchronisation; until the first one, the app's start.
    QDateTime LastSyncTime;
};

} // namespace qor
