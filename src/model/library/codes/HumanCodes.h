#pragma once

#include <QString>

/// Codes that a person reads out or types, without the characters that are mistaken for each other.
namespace qor::AppFunctions {

inline constexpr QStringView Base33HumanEncoder_CHARSET = u"123456789ABCDEFGHJKLMNPQRTUVWXYZis";
/// 34, whatever the name says.
inline constexpr unsigned Base33HumanEncoder_BASE = Base33HumanEncoder_CHARSET.size();

QString Base33HumanEncoder_encode(int number);
/// Throws std::invalid_argument for a character outside the alphabet.
int Base33HumanEncoder_decode(const QString &text);

/// Four random groups of eight characters.
QString GUIDforHumans();
/// Three groups of uneven length, from the clock and from chance.
QString VoucherCode();

} // namespace qor::AppFunctions
