#pragma once

#include "components/lists/RowModel.h"
#include "platform/value/Value.h"

#include <optional>

namespace qor {

/// Orders and tables of the register as a PositionList shows them.
class PositionModel : public RowModel<Value> {
public:
    PositionModel();

    /// Shows the rows, or the placeholder where there are none.
    void show(Values positions, const Record &placeholder);
    /// Nothing outside the list, and for the placeholder.
    std::optional<Record> position(int row) const;
    bool isPlaceholder(const Value &row) const { return row == m_placeholder; }

private:
    Value m_placeholder;
};

} // namespace qor
