#pragma once

#include "components/lists/RowModel.h"
#include "model/order/Article.h"

namespace qor {

/// The lines of an order as an OrderList shows them.
class OrderRows : public RowModel<Line> {
public:
    OrderRows();
};

} // namespace qor
