/*
 * Changes the stack of factories first, then has the workspace show the new top. If another
 * navigator is the one shown, showTopOf() returns at once and the screen is built when its tab is
 * selected.
 */
#include "components/navigation/ViewNavigator.h"

#include "components/navigation/View.h"
#include "components/navigation/Workspace.h"

namespace qor {

ViewNavigator::ViewNavigator(Workspace &workspace)
    : m_workspace(workspace)
{
}

void ViewNavigator::setFirstView(ViewFactory first)
{
    m_stack.clear();
    push(std::move(first));
}

void ViewNavigator::push(ViewFactory next, Transition transition)
{
    m_stack.push_back(std::move(next));
    m_workspace.showTopOf(*this, transition);
}

void ViewNavigator::pop(Transition transition, const Value &result)
{
    if (length() < 2)
        return;
    m_stack.pop_back();
    m_workspace.showTopOf(*this, transition, result);
}

void ViewNavigator::popToFirst(Transition transition)
{
    if (length() < 2)
        return;
    // From three screens this goes straight to the first; the second is not built on the way.
    m_stack.resize(1);
    m_workspace.showTopOf(*this, transition);
}

std::unique_ptr<View> ViewNavigator::buildTop() const
{
    return m_stack.back()();
}

} // namespace qor
