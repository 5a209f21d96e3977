#pragma once

#include "platform/events/Subscription.h"

class QString;

namespace qor {
class QORRodod;
}

namespace qor::ordering {

/// Stores the address as it is given and downloads every list from there, under the wait overlay. Calls back
/// with whether that succeeded. The new permissions take effect even when nobody listens any more.
Subscription resynchronise(QORRodod &app, const QString &address, std::function<void(bool)> ended);

} // namespace qor::ordering
