/*
 * Declares what QML can read and call on a settings screen. Most properties share the changed
 * signal, so a single emit makes their bindings read again. The status has a signal of its own
 * because it is renewed every second, and the other bindings need not run each time. Title,
 * address and captions are constant, so bindings do not follow a later change of them.
 */
#pragma once

#include "components/navigation/View.h"
#include "model/state/UserFlags.h"

#include <QStringList>

namespace qor {

/// What the settings screens of both sets show and do.
class SettingsScreen : public qor::View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each screen set has its own.")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString status MEMBER m_status NOTIFY statusChanged)
    Q_PROPERTY(QString address READ address CONSTANT)
    Q_PROPERTY(bool synchronising MEMBER m_synchronising NOTIFY changed)
    Q_PROPERTY(QString language READ language NOTIFY changed)

    Q_PROPERTY(bool ordersSelf READ ordersSelf NOTIFY changed)
    Q_PROPERTY(bool ordersSelfChangeable READ isOrdersSelfChangeable NOTIFY changed)
    Q_PROPERTY(bool cardTerminal READ cardTerminal NOTIFY changed)

    Q_PROPERTY(QStringList printers READ printers NOTIFY changed)
    Q_PROPERTY(int printerIndex READ printerIndex NOTIFY changed)
    Q_PROPERTY(bool sunmiChosen READ isSunmiChosen NOTIFY changed)
    Q_PROPERTY(bool paxChosen READ isPaxChosen NOTIFY changed)
    Q_PROPERTY(QString sunmiCaption READ sunmiCaption CONSTANT)
    Q_PROPERTY(QString paxCaption READ paxCaption CONSTANT)

public:
    QString title() const;
    QString address() const;
    // Returns at once; synchronising stays true until the work ends, the request is abandoned or
    // the overlay is gone.
    Q_INVOKABLE void synchronise(const QString &address);

    QString language() const;
    Q_INVOKABLE void chooseLanguage(const QString &code);

    bool ordersSelf() const { return UserFlags::isOn(UserFlag::ordersSelf); }
    bool isOrdersSelfChangeable() const;
    // Goes through setFlag, as setCardTerminal does, so that storing and announcing stay together.
    Q_INVOKABLE void setOrdersSelf(bool on) { setFlag(UserFlag::ordersSelf, on); }
    bool cardTerminal() const { return UserFlags::isOn(UserFlag::PAXPayment); }
    Q_INVOKABLE void setCardTerminal(bool on) { setFlag(UserFlag::PAXPayment, on); }

    QStringList printers() const;
    int printerIndex() const;
    bool isSunmiChosen() const;
    bool isPaxChosen() const;
    static QString sunmiCaption();
    static QString paxCaption();
    Q_INVOKABLE void choosePrinter(int index);
    Q_INVOKABLE void testRegisterPrinter();
    /// Tests the chosen printer, which is one of this device's own.
    Q_INVOKABLE void testOnDevicePrinter();

signals:
    // Must follow any change to what the properties above read, as they hold no copies that could
    // notify by themselves.
    void changed();
    void statusChanged();

protected:
    using View::View;

    void activate() override;
    void setFlag(UserFlag flag, bool on);
    void showStatus(const QString &status);

private:
    // False also ends the overlay watch, so the flag should not be set directly.
    void setSynchronising(bool synchronising);

    // QML reads the member itself; change it through showStatus, which sends the signal.
    QString m_status;
    bool m_synchronising = false;
    // Set by synchronise and emptied as soon as synchronising turns false.
    QMetaObject::Connection m_overlayWatch;
};

} // namespace qor
