#pragma once

#include "platform/events/EventDispatcher.h"
#include "services/dialogs/MessageBoxEvent.h"

#include <QColor>
#include <QObject>

namespace qor {

/// The state of one modal dialog. The window draws every box of the MessageBoxStack.
///
/// A box owns itself: it lives from show() until it has closed, so whoever keeps one beyond the running
/// handler keeps a QPointer. Inside a handler of its own events it is always alive.
class MessageBox : public QObject, public EventDispatcher {
    Q_OBJECT
    Q_PROPERTY(QString type READ type NOTIFY typeChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString prompt READ prompt CONSTANT)
    Q_PROPERTY(QColor color READ color CONSTANT)
    Q_PROPERTY(bool hasInput READ hasInput CONSTANT)
    Q_PROPERTY(bool numberKeyboard READ hasNumberKeyboard CONSTANT)
    Q_PROPERTY(bool masked READ isMasked CONSTANT)
    Q_PROPERTY(QString inputData READ inputData WRITE setInputData NOTIFY inputDataChanged)
    Q_PROPERTY(bool closing READ isClosing NOTIFY closingChanged)

public:
    static inline const QString MB_OK = QStringLiteral("ST_OK");
    static inline const QString MB_OKCANCEL = QStringLiteral("ST_OKCANCEL");
    static inline const QString MB_YESNO = QStringLiteral("ST_YESNO");

    static constexpr QRgb MB_INFO = 0x3366CC;
    static constexpr QRgb MB_ALERT = 0xD27E00;
    static constexpr QRgb MB_CRIT = 0xCC3333;

    /// The on-screen keyboard that the input asks for. Pin is the default keyboard with the input masked,
    /// since a PIN is any text.
    enum class Keyboard { Default, Number, Pin };

    /// Opens a box on top of the others. With a prompt it has an input, and stays open after OK until
    /// Close().
    static MessageBox &show(const QString &type, const QString &title, const QString &message,
                            const QString &prompt = {}, QRgb color = MB_INFO,
                            Keyboard keyboard = Keyboard::Default);

    /// The everyday alert: an OK box with the title and text of that id in the language's alerts.
    static MessageBox &alert(const QString &id, QRgb color = MB_CRIT);

    /// Calls back at OK, but not while the box closes: a double tap must not act twice.
    Subscription onOk(std::function<void()> handler);

    QString type() const { return m_type; }
    /// Anything but the three kinds leaves the kind as it was.
    void setType(const QString &type);
    QString title() const { return m_title; }
    QString message() const { return m_message; }
    QString prompt() const { return m_prompt; }
    QColor color() const { return m_color; }
    bool hasInput() const { return !m_prompt.isEmpty(); }
    bool hasNumberKeyboard() const { return m_keyboard == Keyboard::Number; }
    bool isMasked() const { return m_keyboard == Keyboard::Pin; }
    QString inputData() const { return m_inputData; }
    void setInputData(const QString &text);
    /// True from Close() until the box has gone.
    bool isClosing() const { return m_closing; }

    /// Makes OK remove a box with an input at once.
    bool promptOK = false;

    /// The four buttons. Enter in the input is OK.
    Q_INVOKABLE void ok();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void yes();
    Q_INVOKABLE void no();

    /// Removes the box 200 ms later.
    void Close();

signals:
    void typeChanged();
    void inputDataChanged();
    void closingChanged();

private:
    MessageBox(QString title, QString message, QString prompt, QRgb color, Keyboard keyboard);

    void answerAndClose(const QString &answer);

    QString m_type = MB_OK;
    QString m_title;
    QString m_message;
    QString m_prompt;
    QColor m_color;
    Keyboard m_keyboard;
    QString m_inputData;
    bool m_closing = false;
    Subscription m_removal;
};

} // namespace qor
