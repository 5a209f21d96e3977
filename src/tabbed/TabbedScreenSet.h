#pragma once

namespace qor {

class QORRodod;
class Workspace;

/// Replaces whatever is shown by the articles, orders and settings tabs.
void openTabbedScreenSet(Workspace &workspace, QORRodod &app);

} // namespace qor
