#pragma once

#include "components/navigation/View.h"

namespace qor {

/// The main screen, on which the waiter composes the current order.
class MainView : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes it.")

public:
    explicit MainView(QORRodod &app);
};

} // namespace qor
