#pragma once

#include "components/lists/LazyRowModel.h"
#include "platform/value/Value.h"

namespace qor {

class QORRodod;

/// The article records of an ArticleGrid. Each tile's count follows the current order.
class ArticleTiles : public LazyRowModel<Value> {
public:
    explicit ArticleTiles(QORRodod &app);

    /// The catalogue's record for a tile, which may come from the most-used list. Absent when there is none.
    Value articleAt(int row) const;

private:
    QString hitsOf(const Value &article) const;

    QORRodod &m_app;
    Subscription m_orderChanges;
};

} // namespace qor
