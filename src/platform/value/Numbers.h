#pragma once

#include <QString>

#include <limits>
#include <optional>

namespace qor {

/// The register's ids: whole numbers, which its doubles carry exactly up to 2^53 either way.
using Id = qint64;

/// The largest id that every layer holds exactly: past it, the register's doubles and the screens' numbers
/// no longer tell neighbouring ids apart.
inline constexpr Id LargestId = Id(1) << 53;

} // namespace qor

/// Numbers as the register writes and reads them, which is by the rules of ECMA-262.
namespace qor::numbers {

inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

/// The shortest text that reads back as the same number: "7.5", "1e+21", "NaN".
QString toText(double value);

/// White space at the ends is ignored, the empty text is 0, and a text that is no number is NaN.
double fromText(QStringView text);

/// Fixed-point text of the exact value, halves away from zero.
QString toFixed(double value, int decimals);

/// toFixed, read back as a number.
double roundFixed(double value, int decimals);

/// The nearest whole number, halves toward positive infinity.
double roundHalfUp(double value);

/// Cut toward zero and wrapped at 32 bits; NaN and the infinities give 0.
int toInt(double value);
unsigned toUint(double value);

/// Cut toward zero, and not wrapped; NaN, the infinities and what lies beyond 64 bits give 0.
Id toId(double value);

/// The id that a number is, when it is whole and within LargestId either way.
std::optional<Id> exactId(double value);
/// The id that a text plainly writes: decimal digits without leading zeros, after a minus sign only for a
/// number below 0, within LargestId either way. Spaces, a plus sign, a point, an exponent or "0x" make it
/// none.
std::optional<Id> exactId(QStringView text);

} // namespace qor::numbers
