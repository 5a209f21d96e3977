#pragma once

#include "platform/Result.h"
#include "platform/value/Value.h"

namespace qor {

/// The table that a language file describes: its name as "language", and a record of texts for each section.
/// White space around a text is kept, since some texts run on into a value.
Result<Record> parseLanguageTable(const QByteArray &xml);

} // namespace qor
