#pragma once

namespace qor {

class QORRodod;
class Workspace;

/// Replaces whatever is shown by the main screen, without a tab bar.
void openSingleScreenSet(Workspace &workspace, QORRodod &app);

} // namespace qor
