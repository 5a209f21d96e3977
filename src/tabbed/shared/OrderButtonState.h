#pragma once

#include "platform/events/Subscription.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace qor {

class QORRodod;

/// What an OrderButton shows of the current order. It follows the order by itself.
class OrderButtonState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its screen makes it.")
    Q_PROPERTY(bool hasLines READ hasLines NOTIFY changed)
    Q_PROPERTY(QString label READ label NOTIFY changed)
    Q_PROPERTY(QString styleName READ styleName NOTIFY changed)
    Q_PROPERTY(QColor color READ color NOTIFY changed)

public:
    explicit OrderButtonState(QORRodod &app);

    bool hasLines() const;
    /// "N Order: 3,5" for a local order, with "O" for an opened one; empty without lines.
    QString label() const;
    QString styleName() const;
    QColor color() const;
    /// From now on it tells of no change: its screen has left, and the form that waits hidden for the next
    /// showing need not follow the order.
    void stopFollowing();

signals:
    void changed();

private:
    const QORRodod &m_app;
    Subscription m_changes;
    Subscription m_resets;
};

} // namespace qor
