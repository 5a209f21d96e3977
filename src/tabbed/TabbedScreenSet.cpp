/*
 * Opens the workspace on three tabs in a fixed order, giving each as a factory that is bound to
 * the application object.
 */
#include "tabbed/TabbedScreenSet.h"

#include "components/navigation/Workspace.h"
#include "tabbed/articles/GroupsView.h"
#include "tabbed/orders/OrdersView.h"
#include "tabbed/settings/SettingsView.h"

namespace qor {

void openTabbedScreenSet(Workspace &workspace, QORRodod &app)
{
    workspace.showTabs(viewFactory<GroupsView>(app), viewFactory<OrdersView>(app),
                       viewFactory<SettingsView>(app));
}

} // namespace qor
