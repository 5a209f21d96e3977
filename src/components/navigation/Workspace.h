#pragma once

#include "components/navigation/DoubleTapGuard.h"
#include "components/navigation/ViewNavigator.h"

#include <QHash>
#include <QObject>
#include <QPointF>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QQuickItem;

namespace qor {

class Popup;
class Showing;

/// Everything in the window: the navigators and their tab bar, the popups, the dialogs and the wait overlay.
class Workspace : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window makes it.")
    Q_PROPERTY(bool animated MEMBER m_animated CONSTANT)
    Q_PROPERTY(int currentTab READ currentTab NOTIFY changed)
    Q_PROPERTY(QStringList tabLabels MEMBER m_tabLabels NOTIFY changed)
    Q_PROPERTY(bool tabBarVisible READ isTabBarVisible NOTIFY changed)

public:
    /// Fills the parent item. Without animation every transition is instant.
    Workspace(QQmlEngine &engine, QQuickItem &parent, bool animated);
    ~Workspace() override;

    ViewNavigator Groups{*this};
    ViewNavigator Orders{*this};
    ViewNavigator Settings{*this};

    /// Shows `Groups` alone, starting with this screen and without a tab bar.
    void showAlone(ViewFactory first);
    /// Shows the three navigators as tabs, starting with these screens. A change of language relabels them.
    void showTabs(ViewFactory groups, ViewFactory orders, ViewFactory settings);

    int currentTab() const;
    /// Leaving a tab tears its screen down, as covering it does.
    Q_INVOKABLE void selectTab(int index);
    bool isTabBarVisible() const;
    /// Null before the first screen.
    View *currentView() const;
    /// The back key, where no modal layer has taken it.
    Q_INVOKABLE void back();

    Popup &open(std::unique_ptr<Popup> popup);

    /// In design pixels of the whole application.
    QPointF centreOf(const QQuickItem &item) const;
    void showAlertMark(const QPointF &centre, const QString &text);

    /// Lets go of the screen that has slid or flipped away.
    Q_INVOKABLE void finishTransition();
    Q_INVOKABLE void topModalChanged() { m_doubleTaps.sceneChanged(); }

signals:
    void changed();
    /// -1 to the left, 1 to the right.
    void slideStarted(int direction);
    void flipStarted();

private:
    friend class Popup;
    friend class Showing;
    friend class ViewNavigator;

    void showTopOf(ViewNavigator &navigator, Transition transition, const Value &returned = {});
    void relabelTabs();
    void retireView(Transition transition);
    void play(Transition transition);
    void remove(Popup &popup);
    /// Holds the hidden form of a showing that has left, in place of any kept before for its class.
    void keepForm(Showing &showing);
    /// The showing that holds the kept form of that presenter class, or null.
    Showing *takeKept(const QString &name) { return m_keptForms.take(name); }
    QQuickItem &layer(const char *name) const;

    bool m_animated;
    DoubleTapGuard m_doubleTaps;
    bool m_tabbed = false;
    QStringList m_tabLabels;
    Subscription m_languageChanged;
    ViewNavigator *m_shownNavigator = nullptr;
    Showing *m_view = nullptr;
    Showing *m_leaving = nullptr;
    std::vector<Showing *> m_popups;
    QHash<QString, Showing *> m_keptForms;
    std::unique_ptr<QQuickItem> m_stage;
};

} // namespace qor
