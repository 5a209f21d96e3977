#pragma once

#include "components/navigation/View.h"

namespace qor {

/// The articles tab, on which the waiter composes the current order.
class GroupsView : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes it.")

public:
    explicit GroupsView(QORRodod &app);
};

} // namespace qor
