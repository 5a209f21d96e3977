#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace qor {

class Record;
struct Order;

/// What the order screen shows of the order's header. A text that does not apply is empty.
struct OrderHeading {
    Q_GADGET
    QML_VALUE_TYPE(orderHeading)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString detail MEMBER detail CONSTANT)
    Q_PROPERTY(QString client MEMBER client CONSTANT)
    Q_PROPERTY(bool shown MEMBER shown CONSTANT)

public:
    static OrderHeading of(const Order &order);
    /// For an order that is looked at as the register holds it.
    static OrderHeading ofPosition(const Record &position);

    QString title;
    QColor color;
    QString name;
    QString detail;
    QString client;
    /// Whether there is anything to show beside the title: the order is stored, or has a customer.
    bool shown = false;
};

} // namespace qor
