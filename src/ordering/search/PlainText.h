#pragma once

#include <QStringView>

namespace qor::ordering {

/// Where `part` first stands in `text` from `from` on; -1 where it does not. An empty part stands everywhere.
///
/// The three letters that begin a search stand in nearly every name of a catalogue, so that a table of skips
/// moves on little more than a letter at a time. This looks at eight places at once for the part's first and
/// last unit, and compares whole only the few places that have both.
qsizetype placeOf(QStringView part, QStringView text, qsizetype from = 0);

} // namespace qor::ordering
