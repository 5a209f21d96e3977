#pragma once

#include "platform/value/Value.h"

/// The members of the register's vocabulary that only its own side of the link needs.
namespace qor::QORProtocol {

inline constexpr int ClientPOS = 2;
inline QString Error;
inline const QString ServerGarbage;
/// A random number of seven digits in hexadecimal, drawn once.
extern const QString ServerInit;
/// Another such number in decimal, followed by "OK::INIT".
extern const QString ServerInitOK;

/// {header, payload}: the first value, and the others last first; null in their place for a single value.
Record QORData(const Values &values = {});

/// {type, UID}: what stands before and behind AppVars::SafeString; without it the UID is "undefined".
Record ParseRequestHeader(const QString &text);

} // namespace qor::QORProtocol
