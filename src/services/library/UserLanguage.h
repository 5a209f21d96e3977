#pragma once

#include "platform/value/Value.h"

// A language choice {id, name} of its own. The screens follow switchLanguage(), not this one.
namespace qor::AppVars {

/// The choice since it was last read or set; absent before.
inline Value HeldUserLanguage;

/// For each offered language: its code gives its name, "id.N" its code and "name.N" its name; and "total".
Record GetSupportedLanguages();

/// The held choice, else the stored one, else the first offered language.
Record GetUserLanguage();
void SetUserLanguage(const Record &choice);

} // namespace qor::AppVars
