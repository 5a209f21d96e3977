/*
 * Lists the articles that match the typed name and adds the tapped ones to the order.
 */
#include "single/search/SearchPopup.h"

#include "ordering/catalogue/Catalogue.h"
#include "ordering/order/LineActions.h"
#include "ordering/search/SearchLength.h"
#include "platform/time/Clock.h"
#include "shell/QORRodod.h"

namespace qor {

SearchPopup::SearchPopup(QORRodod &app)
    : Popup(app)
    , m_results(app)
{
}

void SearchPopup::search(const QString &text)
{
    m_query = text;
    showResults();
    emit searched();
}

void SearchPopup::keepTilesReady(int count)
{
    m_readyTiles = std::max(count, 0);
    keep(Clock::nextFrame([this] { showResults(); }));
}

void SearchPopup::showResults()
{
    Values tiles =
        ordering::isLongEnoughToSearch(m_query) ? ordering::Catalogue::of(m_app).named(m_query) : Values();
    // Counted before the padding: with 3 articles found and 20 tiles ready, found is 3 and the
    // model gets 20 rows. With 30 found, nothing is added.
    m_found = static_cast<int>(tiles.size());
    tiles.resize(std::max(tiles.size(), m_readyTiles));
    m_results.setRows(std::move(tiles));
}

void SearchPopup::add(int row)
{
    const Value article = m_results.articleAt(row);
    // The blank tiles hold no record, so they add nothing.
    if (!article.isRecord())
        return;
    m_app.OrderArticleLast = ordering::addLine(m_app, article.asRecord());
    m_app.Vibrate(AppVars::SIGNAL_UP);
}

} // namespace qor
