/*
 * Serves a screen or popup while it is shown, by way of the workspace and form pointers that
 * Showing sets. The form pointer is still null during activate(), so the methods that use the form
 * check it first.
 */
#include "components/navigation/Presenter.h"

#include "components/navigation/Popup.h"
#include "components/navigation/Workspace.h"
#include "shell/QORRodod.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace qor {

Presenter::Presenter(QORRodod &app)
    : m_app(app)
{
}

QString Presenter::name() const
{
    // className() carries the namespace: "qor::View" gives "View". Showing appends "Form" to find
    // the QML file.
    return QString(metaObject()->className()).section("::", -1);
}

void Presenter::dropFocus()
{
    QQuickItem *focused = m_form && m_form->window() ? m_form->window()->activeFocusItem() : nullptr;
    if (focused && m_form->isAncestorOf(focused))
        focused->setFocus(false);
}

void Presenter::keep(Subscription subscription)
{
    m_kept.push_back(std::move(subscription));
}

void Presenter::showAlertMark(const QString &itemName, const QString &text)
{
    const auto *item = m_form ? m_form->findChild<QQuickItem *>(itemName) : nullptr;
    if (!item)
        return qWarning("%s has no item %s", qPrintable(name()), qPrintable(itemName));
    const QPointF centre = m_workspace->centreOf(*item);
    m_app.ShowAlertMarkPopup(centre.x(), centre.y(), text);
}

Popup &Presenter::openPopup(std::unique_ptr<Popup> popup)
{
    return m_workspace->open(std::move(popup));
}

} // namespace qor
