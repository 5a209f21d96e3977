/*
 * Passes a screen's navigation requests to the navigator it was entered on. The workspace calls
 * enter() before activation, so whenever isActive() holds, m_navigator is set.
 */
#include "components/navigation/View.h"

#include "services/store/AppMobileMaster.h"
#include "shell/QORRodod.h"

namespace qor {

View::View(QORRodod &app)
    : Presenter(app)
{
}

void View::setTabBarVisible(bool visible)
{
    // Signals only a real change, which the workspace passes on as its own changed().
    if (std::exchange(m_tabBarVisible, visible) != visible)
        emit tabBarVisibleChanged();
}

void View::pop(Transition transition, const Value &result)
{
    if (isActive())
        m_navigator->pop(transition, result);
}

void View::popToFirst()
{
    if (isActive())
        m_navigator->popToFirst();
}

void View::logShown() const
{
    AppMobileMaster::LogToFile("INFO: function _addHandler, view: " + name());
}

void View::enter(ViewNavigator &navigator, const Value &returned)
{
    m_navigator = &navigator;
    m_returned = returned;
    m_app.CurrView = this;
}

} // namespace qor
