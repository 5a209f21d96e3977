#pragma once

#include "standin/register/Books.h"
#include "standin/venue/Venue.h"

namespace qor::standin {

QString ticketText(const Venue &venue, const Ticket &ticket);

/// Every line begins with the margin of four blanks that the terminal takes off again.
QString receiptText(const Venue &venue, const Invoice &invoice);

} // namespace qor::standin
