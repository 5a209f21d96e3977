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
/// Any host on the network can send any number of distinct ids, so a bounded number is held, each in the
/// share of the host that sent it first. When all are held, the one heard longest ago goes first, unless its
/// station may still be repeating it (it was heard within KeptFor); then the host that holds the most gives
/// up its oldest, as long as it holds more than the newcomer's host. Otherwise the newcomer finds no room and
/// is not taken: its station has heard no acknowledgement, so it says the message again, and it is taken once
/// there is room. So a host that floods, with new ids or repeats of its own, takes room only from itself and
/// from messages that no station repeats any longer. Hosts are told apart by address, which a flooder cannot
/// multiply as cheaply as peer ids or ports.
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
        Milliseconds last; ///< When its host said it last, on the steady clock.
        std::optional<Acknowledgement> acknowledgement;
    };

    /// Counts a repeat of a message that is held; null when none with this id is held. Only the host that
    /// sent it first keeps it held, as if first heard now: anyone else naming it would keep it for good.
    Heard *repeat(const QString &id, const QHostAddress &from);
    /// Holds a message heard for the first time; false when there is no room for it yet.
    bool take(const QString &id, const QHostAddress &from);
    Heard *find(const QString &id);
    qsizetype size() const { return m_heard.size(); }

private:
    /// A host's ids, heard last longest ago first.
    using Share = std::list<QString>;

    struct Entry {
        Heard heard;
        QHostAddress host;
        Share::iterator place;
    };

    bool makeRoomFor(const QHostAddress &host);
    void forgetOldestOf(QHash<QHostAddress, Share>::iterator share);
    Milliseconds lastOf(const Share &share) const;

    QHash<QString, Entry> m_heard;
    QHash<QHostAddress, Share> m_shares;
};

} // namespace qor
