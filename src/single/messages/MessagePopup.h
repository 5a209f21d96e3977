#pragma once

#include "components/messages/MessageRows.h"
#include "components/navigation/Popup.h"

namespace qor {

/// The finished orders that other stations have announced to this waiter, to be read and deleted.
class MessagePopup : public qor::Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The main screen opens it.")
    Q_PROPERTY(qor::ListModel *rows READ rows CONSTANT)
    Q_PROPERTY(int selectedRow MEMBER m_selectedRow NOTIFY selectionChanged)
    Q_PROPERTY(QString detail READ detail NOTIFY selectionChanged)
    Q_PROPERTY(QString clock MEMBER m_clock NOTIFY ticked)

public:
    explicit MessagePopup(QORRodod &app);

    ListModel *rows() { return &m_rows; }
    /// The selected message's description, as HTML.
    QString detail() const;

    Q_INVOKABLE void select(int row);
    Q_INVOKABLE void deleteSelected();

    /// Only a tap on the backdrop closes it.
    void back() override {}

signals:
    void selectionChanged();
    void ticked();

private:
    void activate() override;
    void showMessages();
    void tick();

    MessageRows m_rows;
    int m_selectedRow = -1;
    const void *m_selected = nullptr; ///< The selected message's identity.
    QString m_clock;
};

} // namespace qor
