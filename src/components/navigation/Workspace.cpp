/*
 * Swaps screens and popups on a stage of named layers, with one Showing for each. A navigator's
 * change comes through showTopOf(), which retires the current screen, builds and starts the next
 * and plays the transition; m_leaving holds the old screen until finishTransition() discards it.
 * Set-up and teardown code may itself navigate or close popups, so these methods can be
 * re-entered, and the members are updated before such code runs.
 */
#include "components/navigation/Workspace.h"

#include "components/navigation/Forms.h"
#include "components/navigation/Popup.h"
#include "components/navigation/Showing.h"
#include "components/navigation/View.h"
#include "platform/time/Clock.h"
#include "services/language/Lang.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace qor {
namespace {

constexpr Milliseconds alertMarkDuration{1000};

} // namespace

Workspace::Workspace(QQmlEngine &engine, QQuickItem &parent, bool animated)
    : m_animated(animated)
    , m_doubleTaps(*parent.window())
{
    engine.addImportPath("qrc:/qt/qml");
    m_stage =
        createItem(engine, "WorkspaceForm",
                   {{"workspace", QVariant::fromValue(this)}, {"parent", QVariant::fromValue(&parent)}});
    if (!m_stage)
        qFatal("The window cannot be built; are the Qt Quick modules installed?");
}

Workspace::~Workspace()
{
    // From here on currentView() gives null rather than a screen that is being destroyed. The loop
    // below runs over a copy, since each deletion changes children().
    m_view = nullptr;
    qDeleteAll(QObjectList(children())); // The forms go before the stage that they stand on.
}

void Workspace::showAlone(ViewFactory first)
{
    m_tabbed = false;
    m_shownNavigator = &Groups;
    Groups.setFirstView(std::move(first));
}

void Workspace::showTabs(ViewFactory groups, ViewFactory orders, ViewFactory settings)
{
    m_tabbed = true;
    m_tabLabels = {Lang::labels("articles").toUpper(), Lang::labels("orders").toUpper(),
                   Lang::labels("settings")};
    m_languageChanged = Lang::changed().connect([this] { relabelTabs(); });
    // Groups becomes the shown navigator first, so the next two calls only fill their stacks. Its
    // own screen comes last, when its set-up can already select another tab.
    m_shownNavigator = &Groups;
    Orders.setFirstView(std::move(orders));
    Settings.setFirstView(std::move(settings));
    Groups.setFirstView(std::move(groups));
}

void Workspace::relabelTabs()
{
    m_tabLabels = {Lang::labels("groups"), Lang::labels("orders"), Lang::labels("settings")};
    emit changed();
}

int Workspace::currentTab() const
{
    return m_shownNavigator == &Settings ? 2 : m_shownNavigator == &Orders ? 1 : 0;
}

void Workspace::selectTab(int index)
{
    if (!m_tabbed || index == currentTab())
        return;
    // The order must match currentTab(): 0 Groups, 1 Orders, 2 Settings. at() throws for an index
    // outside these.
    m_shownNavigator = std::array{&Groups, &Orders, &Settings}.at(index);
    showTopOf(*m_shownNavigator, Transition::None);
}

bool Workspace::isTabBarVisible() const
{
    return m_tabbed && m_view && currentView()->isTabBarVisible();
}

View *Workspace::currentView() const
{
    return m_view ? static_cast<View *>(&m_view->presenter()) : nullptr;
}

void Workspace::back()
{
    // While a screen slides or flips away, the key is ignored.
    if (m_view && !m_leaving)
        currentView()->back();
}

void Workspace::showTopOf(ViewNavigator &navigator, Transition transition, const Value &returned)
{
    if (&navigator != m_shownNavigator)
        return;
    m_doubleTaps.sceneChanged();
    const Transition played = m_animated ? transition : Transition::None;
    retireView(played);
    auto *showing = new Showing(navigator.buildTop(), *this);
    m_view = showing;
    // Must precede start(), whose activate() may already use the navigator, the returned value and
    // CurrView.
    currentView()->enter(navigator, returned);
    connect(currentView(), &View::tabBarVisibleChanged, this, &Workspace::changed);
    showing->start(layer("viewLayer"), "view");
    if (m_view != showing)
        return; // Its set-up has moved on to another screen.
    emit changed();
    play(played);
}

void Workspace::retireView(Transition transition)
{
    // A transition still running is cut short, since m_leaving has room for one screen.
    finishTransition();
    m_leaving = std::exchange(m_view, nullptr);
    if (!m_leaving)
        return;
    m_leaving->stop();
    // Unless it is to slide or flip away, the screen goes before the next one is set up, so that it is not
    // laid out again for the next one's room (which the tab bar may give or take).
    if (transition == Transition::None)
        finishTransition();
}

void Workspace::play(Transition transition)
{
    if (m_view->form())
        m_view->form()->setFocus(true);
    // A screen that navigated on during its own set-up never got a form, so there is nothing to
    // slide.
    if (transition == Transition::None || !m_leaving || !m_leaving->form())
        return finishTransition();
    m_leaving->form()->setParentItem(&layer("leavingLayer"));
    if (transition == Transition::Flip)
        emit flipStarted();
    else
        emit slideStarted(transition == Transition::SlideLeft ? -1 : 1);
}

void Workspace::finishTransition()
{
    if (Showing *leaving = std::exchange(m_leaving, nullptr))
        leaving->discard();
}

Popup &Workspace::open(std::unique_ptr<Popup> popup)
{
    Popup &opened = *popup;
    // Listed before it starts, so that remove() finds a popup that closes itself during set-up.
    // Such a popup gets no form, and the returned reference lasts only until its deferred
    // deletion.
    auto *showing = m_popups.emplace_back(new Showing(std::move(popup), *this));
    showing->start(layer("modalLayer"), "popup");
    if (QQuickItem *form = showing->form()) {
        form->setProperty("shown", true); // A kept form was hidden when it closed.
        // The signal is declared in QML, not in QQuickItem, so it is connected by name at run
        // time.
        connect(form, SIGNAL(backPressed()), &opened, SLOT(back()));
    }
    return opened;
}

void Workspace::remove(Popup &popup)
{
    // The popup must still be listed; close() ensures it by checking isActive().
    const auto found =
        std::ranges::find_if(m_popups, [&](auto *open) { return &open->presenter() == &popup; });
    Showing *showing = *found;
    m_popups.erase(found);
    showing->stop();
    if (showing->form())
        showing->form()->setProperty("shown", false);
    showing->discard();
}

void Workspace::keepForm(Showing &showing)
{
    // One showing is kept per class: if two popups of a class close in turn, the later replaces
    // the earlier. The presenter stays with it, as the form is still bound to it.
    if (Showing *replaced = std::exchange(m_keptForms[showing.presenter().name()], &showing))
        replaced->deleteLater();
}

QPointF Workspace::centreOf(const QQuickItem &item) const
{
    return item.mapToItem(m_stage.get(), item.boundingRect().center());
}

void Workspace::showAlertMark(const QPointF &centre, const QString &text)
{
    QQuickItem *mark = createItem(*qmlEngine(m_stage.get()), "AlertMark",
                                  {{"parent", QVariant::fromValue(m_stage.get())},
                                   {"text", text},
                                   {"duration", int(alertMarkDuration.count())}})
                           .release();
    // As a child, the mark goes with the workspace if that ends first; the QPointer is then null
    // and the timer deletes nothing.
    mark->setParent(this);
    mark->setPosition(centre);
    Clock::current().after(alertMarkDuration, [mark = QPointer(mark)] { delete mark; }).detach();
}

QQuickItem &Workspace::layer(const char *name) const
{
    return *m_stage->findChild<QQuickItem *>(name);
}

} // namespace qor
