#pragma once

#include "components/navigation/View.h"

namespace qor {

/// The settings tab.
class SettingsView : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes it.")

public:
    explicit SettingsView(QORRodod &app);
};

} // namespace qor
