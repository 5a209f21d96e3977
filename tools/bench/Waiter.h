#pragma once

#include "app/window/AppWindow.h"
#include "bench/Session.h"
#include "fixtures/Terminal.h"

namespace qor::bench {

/// Works a logged-in terminal by real taps and keys. Each figure is the milliseconds from the input to the
/// drawn frame.
class Waiter {
public:
    Waiter(quint16 registerPort, ScreenSet set);

    /// Those drawn in a second with nobody touching the window, from here on with busy indicators, glows and
    /// fades moving as in use.
    int framesAtRest();
    /// The same on the PIN prompt, before the login.
    int framesAtThePinPrompt() const { return m_framesAtThePinPrompt; }
    double synchronise();
    double openGroup(int groupId);
    double addLine(int articleId);
    /// Opens the newest line's editor, and leaves it again.
    double openLine();
    /// One figure for each letter.
    Samples search(const QString &word);
    /// Opens what shows the whole order for payment, and leaves it again.
    double openPayment();
    /// Two lines, saved under no name.
    void saveAnOrder();

private:
    /// The first for the single-screen set, the second for the tabbed.
    QString bySet(const char *single, const char *tabbed) const;
    bool isShown(const QString &path);
    void await(const std::function<bool()> &condition);
    double tap(const QString &path);
    double pressKey(Qt::Key key, const QString &text = {});
    void pauseFor(Milliseconds span);
    void draw();

    ScreenSet m_set;
    test::Terminal m_terminal;
    AppWindow m_window;
    int m_framesAtThePinPrompt = 0;
};

} // namespace qor::bench
