#pragma once

namespace qor {

struct Article;

/// Lines that are billed by the time that has passed, such as a billiard table.
namespace TimeBilling {

/// Bills a running line for every block started since its time stamp: its price_bruto, on entry the price of
/// one block, becomes that of all of them to the cent, and its timediff and the note in its markup are set.
void count(Article &line);

/// Writes the markup of a closed line, which the register hands back in the line's comment.
void restoreMarkup(Article &line);

} // namespace TimeBilling
} // namespace qor
