#pragma once

#include "components/navigation/Presenter.h"
#include "components/navigation/ViewNavigator.h"

namespace qor {

/// A screen on a navigator. Its form is a Page with `required property <ClassName> view`.
/// It becomes the application's `CurrView` before it is activated.
class View : public qor::Presenter {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Pops this screen, unless it is the first.
    void back() override { pop(); }

    bool isTabBarVisible() const { return m_tabBarVisible; }
    /// What `ToggleTabs` sets. Every screen starts with the tab bar visible, if its set has one.
    void setTabBarVisible(bool visible);

signals:
    void tabBarVisibleChanged();

protected:
    explicit View(QORRodod &app);

    // Each of these tears this screen down, and does nothing once it has left.

    /// Shows V(app, args...) over this screen.
    template <typename V, Transition transition = Transition::None, typename... Args>
    void push(Args... args)
    {
        if (isActive())
            m_navigator->push(viewFactory<V>(m_app, std::move(args)...), transition);
    }
    void pop(Transition transition = Transition::None, const Value &result = {});
    void popToFirst();

    /// From activate() on: what the screen above handed to pop(); absent when this one is shown otherwise.
    const Value &returned() const { return m_returned; }

    /// Writes to the debug log that this screen is shown.
    void logShown() const;

private:
    friend class Workspace;

    void enter(ViewNavigator &navigator, const Value &returned);

    ViewNavigator *m_navigator = nullptr;
    Value m_returned;
    bool m_tabBarVisible = true;
};

} // namespace qor
