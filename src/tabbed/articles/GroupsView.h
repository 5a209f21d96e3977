#pragma once

#include "components/navigation/View.h"
#include "components/rows/OrderLineModel.h"
#include "tabbed/articles/ArticlePicker.h"
#include "tabbed/shared/OrderButtonState.h"

namespace qor {

/// The articles tab, on which the waiter composes the current order.
class GroupsView : public qor::View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes it.")
    Q_PROPERTY(qor::ArticlePicker *picker READ picker CONSTANT)
    Q_PROPERTY(qor::ListModel *lines READ lines CONSTANT)
    Q_PROPERTY(qor::OrderButtonState *order READ order CONSTANT)

public:
    explicit GroupsView(QORRodod &app);

    ArticlePicker *picker() { return &m_picker; }
    ListModel *lines() { return &m_lines; }
    OrderButtonState *order() { return &m_order; }

    Q_INVOKABLE void addArticle(int row);
    /// Enter in the search: the text goes, with the keyboard, and the chosen group shows again.
    Q_INVOKABLE void endSearch();
    Q_INVOKABLE void tapLine(int row, double fromRight);
    Q_INVOKABLE void openOrder();

signals:
    /// The row of the line that an article tap has made or grown.
    void lineAdded(int row);

private:
    void activate() override;
    void deactivate() override;
    /// Made anew, its form would be torn down each time the line editor or the order screen covers it, which
    /// took longer than making the editor. Hidden, it shows what it showed until the next showing binds it.
    bool keepsForm() const override { return true; }
    void showLines();
    void dropEmptiedOrder();

    ArticlePicker m_picker;
    OrderLineModel m_lines;
    OrderButtonState m_order;
};

} // namespace qor
