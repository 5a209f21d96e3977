#include "single/main/MainView.h"

namespace qor {

MainView::MainView(QORRodod &app)
    : View(app)
{
}

} // namespace qor
