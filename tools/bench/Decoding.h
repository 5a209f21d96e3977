#pragma once

#include "bench/Measure.h"

namespace qor::standin {
struct Venue;
}

namespace qor::bench {

/// Milliseconds for the venue's articles, add-on links and customers together.
struct DecodingFigures {
    double whole;
    double inPieces;
    double asJson;
};

DecodingFigures measureDecoding(const standin::Venue &venue, const Effort &effort);

} // namespace qor::bench
