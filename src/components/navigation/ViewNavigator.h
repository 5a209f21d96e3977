#pragma once

#include "components/navigation/Transition.h"
#include "platform/value/Value.h"

namespace qor {

class QORRodod;
class View;
class Workspace;

using ViewFactory = std::function<std::unique_ptr<View>()>;

/// Makes V(app, args...), each time from a copy of the same arguments.
template <typename V, typename... Args>
ViewFactory viewFactory(QORRodod &app, Args... args)
{
    return [&app, args...]() -> std::unique_ptr<View> { return std::make_unique<V>(app, args...); };
}

/// A stack of screens. Only the top screen of the navigator that is shown exists: a covered screen is torn
/// down, and built anew when it is on top again. So the stack holds the means to build them.
class ViewNavigator {
public:
    explicit ViewNavigator(Workspace &workspace);
    Q_DISABLE_COPY_MOVE(ViewNavigator)

    /// Forgets every screen and starts with this one.
    void setFirstView(ViewFactory first);
    void push(ViewFactory next, Transition transition = Transition::None);
    /// The screen below finds the result in returned(). The first screen is never popped.
    void pop(Transition transition = Transition::None, const Value &result = {});
    void popToFirst(Transition transition = Transition::None);

    int length() const { return int(m_stack.size()); }
    std::unique_ptr<View> buildTop() const;

private:
    Workspace &m_workspace;
    std::vector<ViewFactory> m_stack;
};

} // namespace qor
