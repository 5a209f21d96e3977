#pragma once

#include "platform/value/Value.h"

// The terminal keeps no run statistics, so what these are told goes nowhere.
namespace qor {

inline void appendUpdate(const QString & /*text*/ = {}) {}

inline void SetAPPData(const Value & /*record*/ = nullptr) {}

inline bool TODO_UpdateAPPData(const QString & /*field*/, const Value & /*value*/)
{
    return false;
}

} // namespace qor
