/*
 * Takes one presenter and its form through a showing: start(), stop(), then discard(). The last
 * either schedules destruction or parks the whole showing in the workspace, where makeForm() of a
 * later showing finds it by class name and calls handOver(). Destruction is deferred because the
 * call may come from a handler of the very presenter that leaves.
 */
#include "components/navigation/Showing.h"

#include "components/navigation/Forms.h"
#include "components/navigation/Presenter.h"
#include "components/navigation/Workspace.h"

#include <QQmlEngine>
#include <QQuickItem>

namespace qor {

Showing::Showing(std::unique_ptr<Presenter> presenter, Workspace &workspace)
    : QObject(&workspace)
    , m_presenter(std::move(presenter))
{
    m_presenter->m_workspace = &workspace;
}

Showing::~Showing()
{
    stop();
    // Cleared before the members go: m_form is declared last and so destroyed first, while the
    // presenter is still alive.
    m_presenter->m_form = nullptr;
}

void Showing::start(QQuickItem &parent, const QString &property)
{
    m_presenter->m_active = true;
    m_presenter->activate();
    // A set-up that navigated away or closed its popup has already run stop(), so no form is made.
    if (!m_presenter->isActive())
        return;
    m_form = makeForm(parent, property);
    m_presenter->m_form = m_form.get();
}

std::unique_ptr<QQuickItem> Showing::makeForm(QQuickItem &parent, const QString &property)
{
    if (Showing *kept = m_presenter->workspace().takeKept(m_presenter->name()))
        return kept->handOver(*m_presenter, parent, property);
    return createItem(*qmlEngine(&parent), m_presenter->name() + "Form",
                      {{"objectName", m_presenter->name()},
                       {"parent", QVariant::fromValue(&parent)},
                       {property, QVariant::fromValue<QObject *>(m_presenter.get())}});
}

void Showing::stop()
{
    // The flag falls first, so a close() or pop() called from the teardown does nothing.
    if (!std::exchange(m_presenter->m_active, false))
        return;
    m_presenter->dropFocus();
    m_presenter->m_kept.clear();
    m_presenter->deactivate();
}

void Showing::discard()
{
    if (m_form)
        m_form->setVisible(false);
    if (m_form && m_presenter->keepsForm())
        m_presenter->workspace().keepForm(*this);
    else
        deleteLater();
}

std::unique_ptr<QQuickItem> Showing::handOver(Presenter &next, QQuickItem &parent, const QString &property)
{
    // Every binding follows the next presenter at once, and the items that this drops (a section that is
    // not shown) are deleted before the last presenter that they were bound to.
    next.takeModelsOf(*m_presenter);
    m_form->setProperty(qPrintable(property), QVariant::fromValue<QObject *>(&next));
    m_form->setParentItem(&parent);
    m_form->setVisible(true);
    m_presenter->m_form = nullptr;
    deleteLater();
    // The move leaves m_form empty, so the deferred destruction takes the last presenter but not
    // the form.
    return std::move(m_form);
}

} // namespace qor
