#pragma once

#include "platform/peers/PeerAddress.h"
#include "platform/time/Clock.h"

#include <QHash>

#include <list>
#include <optional>

namespace qor {

/// The direct messages heard lately, by id, so that a station's repeat is told from a new message, and a
/// message acknowledged before is acknowledged again when its station did not hear that.
///
/// Any host on the network can send any number of distinct ids, so a bounded number is held, and the one
/// heard longest ago goes first. None goes while its station may still be repeating it, though: while every
/// one held was heard within KeptFor, a new message finds no room and is not taken. Its station has heard no
/// acknowledgement, so it says the message again, and it is taken once there is room.
class HeardMessages {
public:
    static constexpr qsizetype MostHeld = 1000;
    /// A station repeats what has not been acknowledged every 2 seconds. A message is held this long after
    /// it was heard last, so that several of its repeats in a row may be lost.
    static constexpr Milliseconds KeptFor{10'000};

    /// What was acknowledged, and what a repeat must match to be answered.
    struct Acknowledgement {
        QString station;
        PeerAddress address;
        QByteArray digest; ///< Of the whole envelope.
        Milliseconds last; ///< When it was acknowledged last, on the steady clock.
    };

    struct Heard {
        qint64 count = 1; ///< How often it was seen.
        Milliseconds last; ///< When it was seen last, on the steady clock.
        std::optional<Acknowledgement> acknowledgement;
    };

    /// Counts a repeat of a message that is held, which is then held as if first heard now; null when none
    /// with this id is held.
    Heard *repeat(const QString &id);
    /// Holds a message heard for the first time; false when there is no room for it yet.
    bool take(const QString &id);
    Heard *find(const QString &id);
    qsizetype size() const { return m_heard.size(); }

private:
    struct Entry {
        Heard heard;
        std::list<QString>::iterator place;
    };

    QHash<QString, Entry> m_heard;
    std::list<QString> m_order; ///< Heard last longest ago first.
};

} // namespace qor
