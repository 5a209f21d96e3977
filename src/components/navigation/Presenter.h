#pragma once

#include "platform/events/Subscription.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

class QQuickItem;

namespace qor {

class Popup;
class QORRodod;
class Workspace;

/// The C++ half of a screen or popup. Its other half, the form, is the file <ClassName>Form.qml.
///
/// It is constructed, activated, and then given its form. When it leaves, it is deactivated at once and
/// destroyed after the running handler has returned, so a handler may close its own screen and go on.
class Presenter : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// The class name, which is also the form's objectName.
    QString name() const;
    /// From just before activate() until it leaves.
    bool isActive() const { return m_active; }

    /// Closes the on-screen keyboard.
    Q_INVOKABLE void dropFocus();

public slots:
    /// The back key. Override it to refuse or to do more.
    virtual void back() = 0;

protected:
    explicit Presenter(QORRodod &app);

    /// The set-up. Unlike the constructor it may navigate and open popups.
    virtual void activate() {}
    /// The teardown.
    virtual void deactivate() {}
    /// Whether its form, once made, is kept hidden when it leaves and bound to the next presenter of its
    /// class, rather than made anew at each showing. Suits a form that binds all it shows to the presenter
    /// and is costly to make.
    virtual bool keepsForm() const { return false; }
    /// Just before the kept form is bound to this presenter, with the one of its class that it was bound to.
    /// This one may take over the models that the form's lists show: a list that keeps its model redraws
    /// only the rows that differ, where another model makes all its rows anew.
    virtual void takeModelsOf(Presenter &last) { Q_UNUSED(last) }

    /// Keeps a listener or timer armed until the moment of leaving.
    void keep(Subscription subscription);

    /// Opens P(app, args...) over everything.
    template <typename P, typename... Args>
    P &open(Args &&...args)
    {
        return static_cast<P &>(openPopup(std::make_unique<P>(m_app, std::forward<Args>(args)...)));
    }

    /// Plays the "?" or "!" mark over the centre of the form's item with that objectName.
    void showAlertMark(const QString &itemName, const QString &text = QStringLiteral("?"));

    Workspace &workspace() const { return *m_workspace; }

    QORRodod &m_app;

private:
    friend class Showing;

    Popup &openPopup(std::unique_ptr<Popup> popup);

    Workspace *m_workspace = nullptr;
    QQuickItem *m_form = nullptr;
    bool m_active = false;
    std::vector<Subscription> m_kept;
};

} // namespace qor
