#pragma once

#include "platform/value/Value.h"

namespace qor::AppFunctions {

/// Whether the text holds an e-mail address anywhere.
bool EmailValidate(const QString &text);

/// The number of a fiscal receipt: two groups of eight characters and a counter, joined by hyphens.
bool Validate_FRS_Reference(const QString &text = {});

/// Decimal or "0x" hexadecimal, without white space at the ends.
bool isNumber(const QString &text);

/// "0", "false" and "no" are false; anything else has its own truth value.
bool toBoolean(const Value &value);

/// Makes one slash of several, but for those behind the scheme.
QString URLFixSlashes(const QString &address);

} // namespace qor::AppFunctions
