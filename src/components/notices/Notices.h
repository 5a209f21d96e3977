/*
 * Exposes two application-wide instances to QML through a singleton without state of its own. The
 * getters give the same pointers at every call, hence CONSTANT; what changes is the content behind
 * them.
 */
#pragma once

#include "services/dialogs/MessageBoxStack.h"
#include "services/dialogs/MessageOverlay.h"

#include <QtQml/qqml.h>

namespace qor {

/// Hands the state of the dialogs and of the wait overlay to their forms.
class Notices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QAbstractItemModel *boxes READ boxes CONSTANT)
    Q_PROPERTY(qor::MessageOverlay *overlay READ overlay CONSTANT)

public:
    static QAbstractItemModel *boxes() { return &MessageBoxStack::instance(); }
    static MessageOverlay *overlay() { return &MessageOverlay::instance(); }
};

// Only carries the registration: QML_FOREIGN makes MessageBox known to QML from outside its own
// class.
struct MessageBoxType {
    Q_GADGET
    QML_FOREIGN(qor::MessageBox)
    QML_NAMED_ELEMENT(MessageBox)
    QML_UNCREATABLE("MessageBox::show makes it.")
};

struct MessageOverlayType {
    Q_GADGET
    QML_FOREIGN(qor::MessageOverlay)
    QML_NAMED_ELEMENT(MessageOverlay)
    QML_UNCREATABLE("There is one, Notices.overlay.")
};

} // namespace qor
