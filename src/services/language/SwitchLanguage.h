#pragma once

#include "platform/events/Subscription.h"

#include <QString>

namespace qor {

/// Makes "en", "sl" or "sr" the chosen language, stores the choice and starts loading its texts.
/// Lang::changed() tells when they are in place. Any other code is stored too, and gets the English texts.
void switchLanguage(const QString &code);

/// The same, calling back once when the texts are in place, unless the subscription has ended by then.
Subscription switchLanguage(const QString &code, std::function<void()> onParsed);

/// Drops a load that has not finished yet.
void cancelLanguageSwitch();

} // namespace qor
