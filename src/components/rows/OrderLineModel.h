#pragma once

#include "components/lists/RowModel.h"
#include "model/order/Article.h"

namespace qor {

/// Order lines as an OrderLineList shows them.
class OrderLineModel : public RowModel<Line> {
public:
    OrderLineModel();

    /// Null outside the list.
    Line line(int row) const { return at(row) ? *at(row) : nullptr; }
};

} // namespace qor
