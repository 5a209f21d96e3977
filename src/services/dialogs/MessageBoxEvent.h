#pragma once

#include "platform/events/Event.h"

namespace qor {

/// The user's answer, raised on the MessageBox that asked.
struct MessageBoxEvent : Event {
    using Event::Event;

    static inline const QString MESSAGEBOX_OK = QStringLiteral("messageBoxOK");
    static inline const QString MESSAGEBOX_CANCEL = QStringLiteral("messageBoxCANCEL");
    static inline const QString MESSAGEBOX_YES = QStringLiteral("messageBoxYES");
    static inline const QString MESSAGEBOX_NO = QStringLiteral("messageBoxNO");
};

} // namespace qor
