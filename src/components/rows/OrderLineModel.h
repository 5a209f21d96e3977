#pragma once

#include "components/lists/RowModel.h"
#include "model/order/Article.h"

#include <functional>

namespace qor {

/// Order lines as an OrderLineList shows them.
class OrderLineModel : public RowModel<Line> {
public:
    /// What a row costs, as its price shows it.
    using Value = std::function<double(const Line &)>;

    /// Priced by what each line costs alone, or by the given value.
    explicit OrderLineModel(const Value &value = {});

    /// Null outside the list.
    Line line(int row) const { return at(row) ? *at(row) : nullptr; }
};

} // namespace qor
