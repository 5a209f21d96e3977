#include "single/search/SearchPopup.h"

#include "ordering/catalogue/Catalogue.h"
#include "ordering/order/LineActions.h"
#include "shell/QORRodod.h"

namespace qor {
namespace {

constexpr int shortestQuery = 3;

} // namespace

SearchPopup::SearchPopup(QORRodod &app)
    : Popup(app)
    , m_results(app)
{
}

void SearchPopup::search(const QString &text)
{
    m_query = text;
    m_results.setRows(text.size() < shortestQuery ? Values() : ordering::Catalogue::of(m_app).named(text));
    emit searched();
}

void SearchPopup::add(int row)
{
    const Value article = m_results.articleAt(row);
    if (!article.isRecord())
        return;
    m_app.OrderArticleLast = ordering::addLine(m_app, article.asRecord());
    m_app.Vibrate(AppVars::SIGNAL_UP);
}

} // namespace qor
