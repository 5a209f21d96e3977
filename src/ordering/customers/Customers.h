#pragma once

#include "platform/value/Value.h"

namespace qor {
class QORRodod;
}

/// Finding a customer in the terminal's list. Each gives a record, or nothing.
namespace qor::ordering {

/// Of several whose field loosely equals the value, the last.
Value lastCustomerWith(const QORRodod &app, QAnyStringView key, const Value &wanted);

/// By the number with which a typed tax number begins, however many digits it has.
Value customerByLeadingDigits(const QORRodod &app, const QString &typed);

} // namespace qor::ordering
