#pragma once

#include "model/order/Article.h"

namespace qor {
class BONProcessor;
}

namespace qor::ordering {

/// Whether the two are printed alike: the same comment, modifier and add-ons.
bool sameForm(const Article &a, const Article &b);

/// The change list, ready to take a change of this line. Every entry for a line goes in through here.
BONProcessor &journalFor(BONProcessor &list, const Article &line);

/// Whether the entries concern something that the kitchen has already been sent.
bool touchesSentTickets(const BONProcessor &list);

} // namespace qor::ordering
