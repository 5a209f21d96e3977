#pragma once

#include "components/lists/LazyRowModel.h"
#include "platform/value/Value.h"

namespace qor {

/// The model of a TableList: position records, as its rows show them.
class TableRows : public LazyRowModel<Value> {
public:
    TableRows();

    /// An empty list gets the placeholder row.
    void show(Values positions);
    /// -1 for a record that is not in the list.
    int indexOf(const Value &row) const;
    bool isPlaceholder(const Value &row) const { return row.isRecord() && row == m_placeholder; }

private:
    Value m_placeholder;
};

} // namespace qor
