/*
 * Lets articles be tapped into the current order, and its lines be stepped or opened in the
 * editor. Activation deals with an order left empty before it binds the lines to the order and
 * shows them, and each later change of m_order sets the rows again.
 */
#include "tabbed/articles/GroupsView.h"

#include "ordering/flows/Cancel.h"
#include "ordering/order/LineActions.h"
#include "shell/QORRodod.h"
#include "tabbed/editor/ListItem_ArticleDetails.h"
#include "tabbed/order/OrderDetailView.h"
#include "tabbed/shared/TapZone.h"

namespace qor {

GroupsView::GroupsView(QORRodod &app)
    : View(app)
    , m_picker(app)
    , m_order(app)
{
}

void GroupsView::activate()
{
    keep(ordering::dropOrderLeftEmpty(m_app));
    logShown();
    connect(&m_order, &OrderButtonState::changed, this, &GroupsView::showLines);
    showLines();
}

void GroupsView::deactivate()
{
    m_order.stopFollowing();
    // The form is kept while hidden, so a synchronisation would otherwise go on replacing its
    // article rows.
    m_picker.stopFollowing();
}

void GroupsView::addArticle(int row)
{
    const Value *article = m_picker.article(row);
    if (!article)
        return;
    m_app.Vibrate(AppVars::SIGNAL_UP);
    const Line line = ordering::addOrMergeLine(m_app, article->asRecord());
    emit lineAdded(m_lines.indexOf(line));
}

void GroupsView::endSearch()
{
    m_picker.setSearch({});
    dropFocus();
}

void GroupsView::tapLine(int row, double fromRight)
{
    const Line line = m_lines.line(row);
    // A step may have emptied the order. A tap that is no step opens the editor, provided that the
    // row holds a line.
    if (stepByTap(m_app, line, fromRight))
        dropEmptiedOrder();
    else if (line)
        push<ListItem_ArticleDetails>(draftOf(m_app, line, OpenedFrom::ArticlesTab));
}

void GroupsView::openOrder()
{
    keep(ordering::afterCancel(m_app, [this] { push<OrderDetailView>(); }));
}

void GroupsView::showLines()
{
    m_lines.setRows(m_app.OrderArticles);
}

void GroupsView::dropEmptiedOrder()
{
    keep(ordering::dropEmptiedOrder(m_app, ordering::Header::Keep));
}

} // namespace qor
