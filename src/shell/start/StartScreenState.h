#pragma once

#include "platform/events/Subscription.h"

#include <QObject>

namespace qor {

class QORRodod;

/// What the start screen shows, and its one job: to synchronise with the register that discovery finds.
class StartScreenState : public QObject {
    Q_OBJECT
    Q_PROPERTY(Stage stage READ stage NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(QString failureText READ failureText NOTIFY changed)
    Q_PROPERTY(QString failureIcon READ failureIcon NOTIFY changed)
    Q_PROPERTY(QString progress READ progress NOTIFY changed)
    Q_PROPERTY(bool busy READ isBusy NOTIFY changed)
    Q_PROPERTY(QString company READ company NOTIFY changed)
    Q_PROPERTY(QString ip READ ip NOTIFY changed)

public:
    enum class Stage {
        NotInstalled, ///< The store holds no installation record; nothing more happens in this run.
        StoreUnreadable, ///< Likewise, and nothing is written to the store.
        Waiting, ///< For a register to make itself known.
        Connecting, ///< From the first request until the register answers it.
        Synchronising, ///< The rest of the first synchronisation.
        AwaitingPin, ///< The PIN prompt is up.
        LoggingIn, ///< The register is asked to admit the user.
    };
    Q_ENUM(Stage)

    /// How the last synchronisation failed.
    enum class Failure {
        None,
        Unreachable, ///< No connection, or no reply at all.
        Unreadable, ///< A reply that could not be used: malformed, cut short, an error, another type.
    };

    explicit StartScreenState(QORRodod &app);

    Stage stage() const { return m_stage; }
    /// Whether to show the connection error. It stays while the next synchronisation is tried, so that it
    /// does not flicker with every datagram.
    bool failed() const { return m_failure != Failure::None; }
    Failure failure() const { return m_failure; }
    /// What the screen says of the failure, and the icon beside it.
    QString failureText() const;
    QString failureIcon() const { return m_failure == Failure::Unreadable ? "sync_problem" : "wifi_off"; }
    /// What the terminal is doing, in a few words.
    QString progress() const;
    /// Whether it waits for the register. Only then may anything on the screen move.
    bool isBusy() const;
    /// The venue header, in two lines.
    QString company() const;
    /// The text of the address field.
    QString ip() const { return m_ip; }

    /// The Connect button.
    Q_INVOKABLE void connectTo(const QString &address);

    // Driven by the start-up.
    void setStage(Stage stage);
    void setFailure(Failure failure);
    void waitForRegister();

signals:
    void changed();

private:
    void SyncDo(const QString &address);
    void answered();
    void stopListening();

    QORRodod &m_app;
    Stage m_stage = Stage::NotInstalled;
    Failure m_failure = Failure::None;
    QString m_ip;
    Subscription m_discovered;
    Subscription m_answered;
};

} // namespace qor
