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
    m_presenter->m_form = nullptr;
}

void Showing::start(QQuickItem &parent, const QString &property)
{
    m_presenter->m_active = true;
    m_presenter->activate();
    if (!m_presenter->isActive())
        return;
    m_form = createItem(*qmlEngine(&parent), m_presenter->name() + "Form",
                        {{"objectName", m_presenter->name()},
                         {"parent", QVariant::fromValue(&parent)},
                         {property, QVariant::fromValue<QObject *>(m_presenter.get())}});
    m_presenter->m_form = m_form.get();
}

void Showing::stop()
{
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
    deleteLater();
}

} // namespace qor
