/*
 * Finds the first place of one text in another at or after a given index, or gives -1. Eight
 * places at a time are tested by the first and last unit of the part, and just those where both
 * agree are compared in full. A plain loop handles the places that no longer fill a block.
 */
#include "ordering/search/PlainText.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace qor::ordering {
namespace {

/// Eight UTF-16 units, compared in one step where the processor has vector registers and one by one where it
/// has not.
using Lanes = char16_t __attribute__((vector_size(16)));
constexpr qsizetype laneCount = sizeof(Lanes) / sizeof(char16_t);

Lanes filledWith(char16_t unit)
{
    return Lanes{} + unit;
}

// Copied because the place may not be aligned as Lanes requires.
Lanes loadedFrom(const char16_t *units)
{
    Lanes lanes;
    std::memcpy(&lanes, units, sizeof lanes);
    return lanes;
}

/// Whether any lane of a comparison holds.
template <typename Comparison>
bool anyOf(const Comparison &comparison)
{
    std::array<std::uint64_t, sizeof comparison / sizeof(std::uint64_t)> words;
    std::memcpy(words.data(), &comparison, sizeof comparison);
    return std::ranges::any_of(words, [](std::uint64_t word) { return word != 0; });
}

} // namespace

qsizetype placeOf(QStringView part, QStringView text, qsizetype from)
{
    const qsizetype length = part.size();
    const qsizetype lastPlace = text.size() - length;
    // Must return before front() and back(), which need at least one unit.
    if (length == 0)
        return from <= text.size() ? std::max<qsizetype>(from, 0) : -1;
    const char16_t *units = text.utf16();
    const Lanes first = filledWith(part.front().unicode());
    const Lanes last = filledWith(part.back().unicode());
    qsizetype at = std::max<qsizetype>(from, 0);
    // The bound keeps both loads inside the text. With 20 units and a part of 3, lastPlace is 17:
    // blocks start at 0 and 8, and places 16 and 17 are left to the loop below.
    for (; at + laneCount - 1 <= lastPlace; at += laneCount) {
        const auto candidates =
            (loadedFrom(units + at) == first) & (loadedFrom(units + at + length - 1) == last);
        if (!anyOf(candidates))
            continue;
        // Lanes are checked in rising order, so the leftmost match wins.
        for (qsizetype lane = 0; lane < laneCount; ++lane) {
            if (candidates[lane] != 0 && text.sliced(at + lane, length) == part)
                return at + lane;
        }
    }
    for (; at <= lastPlace; ++at) {
        if (text[at] == part.front() && text.sliced(at, length) == part)
            return at;
    }
    return -1;
}

} // namespace qor::ordering
