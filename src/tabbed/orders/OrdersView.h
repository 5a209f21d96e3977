#pragma once

#include "components/navigation/View.h"

namespace qor {

/// The orders tab: the orders that the register holds.
class OrdersView : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes it.")

public:
    explicit OrdersView(QORRodod &app);
};

} // namespace qor
