/*
 * Closes a popup through the workspace, whose remove() clears the active flag before closed() is
 * raised.
 */
#include "components/navigation/Popup.h"

#include "components/navigation/Workspace.h"

namespace qor {

void Popup::close()
{
    if (!isActive())
        return;
    workspace().remove(*this);
    emit closed();
}

} // namespace qor
