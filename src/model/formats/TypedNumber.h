#pragma once

#include <QString>

#include <optional>

/// Numbers as a waiter types them into a field. Number pads offer a point or a comma, so either marks the
/// decimals in every country, and nothing is read as a thousands mark: "1.5" is one and a half everywhere,
/// and "1.234,5" is no number at all.
namespace qor::TypedNumber {

/// The number, rounded at that many decimals with halves away from zero. Blanks around it, a sign before it
/// and a percent sign after it are allowed; anything else makes it no number.
std::optional<double> read(const QString &text, int decimals);

/// How a field shows a number: the venue's decimal mark, no thousands mark, and from `fewest` to `most`
/// decimals.
QString shown(double number, int most, int fewest);
inline QString shown(double number, int decimals)
{
    return shown(number, decimals, decimals);
}

} // namespace qor::TypedNumber
