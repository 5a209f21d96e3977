#pragma once

#include "platform/events/Subscription.h"

#include <QString>

namespace qor {

struct NumberPrompt {
    QString type; ///< One of MessageBox's kinds.
    QString title;
    QString message;
    QString prompt;
};

/// Asks for a number and hands over what was typed at OK. Ending the subscription closes the box, which
/// would otherwise stay open with nobody to answer to.
Subscription askForNumber(const NumberPrompt &question, std::function<void(const QString &)> handler);

} // namespace qor
