/*
 * Shows a MainView alone in the workspace, built by a factory for the app.
 */
#include "single/SingleScreenSet.h"

#include "components/navigation/Workspace.h"
#include "single/main/MainView.h"

namespace qor {

void openSingleScreenSet(Workspace &workspace, QORRodod &app)
{
    workspace.showAlone(viewFactory<MainView>(app));
}

} // namespace qor
