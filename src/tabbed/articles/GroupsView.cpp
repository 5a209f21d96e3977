#include "tabbed/articles/GroupsView.h"

namespace qor {

GroupsView::GroupsView(QORRodod &app)
    : View(app)
{
    logShown();
}

} // namespace qor
