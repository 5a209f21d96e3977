#pragma once

#include "components/navigation/Presenter.h"

namespace qor {

/// A modal popup over a screen, which stays in place. Its form is a PopupFrame with
/// `required property <ClassName> popup`.
class Popup : public qor::Presenter {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Tears the popup down and raises closed(); a second call does nothing.
    Q_INVOKABLE void close();

    /// The back key and the frame's close button.
    void back() override { close(); }

signals:
    void closed();

protected:
    using Presenter::Presenter;
};

} // namespace qor
