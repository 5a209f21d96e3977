#pragma once

#include "platform/value/Value.h"

class QUrl;

namespace qor {

/// Posts the variables as a form, unencrypted, and hands on the reply read as URL variables.
/// A name that the reply repeats gives an array. Ending the subscription abandons the request.
Subscription SendPlainData(const QUrl &url, const Record &variables,
                           std::function<void(const Record &)> onComplete = {},
                           std::function<void(const QString &error)> onError = {});

} // namespace qor
