/*
 * Presents article records as tile roles and refreshes them when the order changes. The badge is
 * counted from the order on reading, so no count has to be kept in step.
 */
#include "single/articles/ArticleTiles.h"

#include "components/lists/TextRole.h"
#include "components/theme/Colors.h"
#include "model/order/ShownAmounts.h"
#include "ordering/order/CurrentOrder.h"
#include "ordering/order/LineActions.h"
#include "shell/QORRodod.h"

namespace qor {

ArticleTiles::ArticleTiles(QORRodod &app)
    : LazyRowModel{
        {"articleId", textOf("article_id")},
        {"name", textOf("article_name")},
        {"tint", [](const Value &article) { return colorOf(article["color"]); }},
        {"blank", &Value::isAbsent},
        {"hits", [this](const Value &article) { return hitsOf(article); }},
    }
    , m_app(app)
    , m_orderChanges(ordering::onOrderChanged(app, [this] { refresh(); }))
{
}

Value ArticleTiles::articleAt(int row) const
{
    // The tile supplies just the id for a new search in the catalogue. A row without a tile gives
    // an absent Value.
    const Value *tile = at(row);
    return tile ? ordering::findArticle(m_app, (*tile)["article_id"]) : Value();
}

QString ArticleTiles::hitsOf(const Value &article) const
{
    const double count = m_app.CountArticleOrderMatches(article["article_id"].toId());
    return ordering::hitsBadge(shown::quantity(count, numbers::toText(count)));
}

} // namespace qor
