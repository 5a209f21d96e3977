#pragma once

#include "components/lists/RowModel.h"
#include "platform/value/Value.h"

namespace qor {

/// Finished-order messages as a MessageList shows them.
class MessageRows : public RowModel<Value> {
public:
    MessageRows();
};

} // namespace qor
