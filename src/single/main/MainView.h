#pragma once

#include "components/navigation/View.h"
#include "single/main/GroupChoice.h"
#include "single/main/OrderSummary.h"

namespace qor {

/// The main screen, on which the waiter composes the current order.
/// An action that cannot be taken now is answered by a mark over the order's lines.
class MainView : public qor::View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes it.")
    Q_PROPERTY(qor::GroupChoice *choice READ choice CONSTANT)
    Q_PROPERTY(qor::OrderSummary *order READ order CONSTANT)
    Q_PROPERTY(QString userName READ userName CONSTANT)
    Q_PROPERTY(bool hasPeers READ hasPeers NOTIFY peersChanged)
    Q_PROPERTY(bool hasMessages READ hasMessages NOTIFY messagesChanged)

public:
    explicit MainView(QORRodod &app);

    GroupChoice *choice() { return &m_choice; }
    OrderSummary *order() { return &m_order; }
    static QString userName();
    bool hasPeers() const;
    bool hasMessages() const;

    // These take a row of the article grid.
    Q_INVOKABLE void addArticle(int row);
    Q_INVOKABLE void addAndEditArticle(int row);

    Q_INVOKABLE void editLine();
    Q_INVOKABLE void deleteLine();

    Q_INVOKABLE void search();
    Q_INVOKABLE void chooseCustomer();
    Q_INVOKABLE void saveToTable();
    Q_INVOKABLE void openTable();
    Q_INVOKABLE void pay();
    Q_INVOKABLE void readMessages();
    Q_INVOKABLE void openSettings();

signals:
    void peersChanged();
    /// The glow starts afresh from here, or stops.
    void messagesChanged();

private:
    void activate() override;
    void onReset();
    void onNewMessage();

    bool tryToAdd(int row);
    /// Shows the mark unless the condition holds.
    bool require(bool condition, const QString &mark = QStringLiteral("?"));
    bool hasLines() const;
    void afterCancel(const std::function<void()> &step);

    GroupChoice m_choice;
    OrderSummary m_order;
};

} // namespace qor
