#pragma once

#include <QString>

#include <optional>

namespace qor {

struct Separators {
    QChar decimal = u'.';
    QString thousands; ///< Empty for none.
};

/// A number as its decimal digits, so that cutting it to a precision is exact.
class Decimal {
public:
    /// The shortest digits that stand for the number; none for one that is not finite.
    static std::optional<Decimal> of(double number);
    /// The first number in the text, whatever stands around it.
    static std::optional<Decimal> read(const QString &text, const Separators &separators);

    /// To the nearest, halves toward positive infinity.
    Decimal rounded(int precision) const;
    /// Cut or padded to exactly that many fraction digits.
    Decimal cut(int precision) const;

    /// Never for digits that are all zero.
    bool isNegative() const;
    /// Without the sign.
    QString digits(const Separators &separators) const;
    double toNumber() const;

private:
    Decimal(bool minus, QStringView digits);

    bool m_minus;
    QString m_whole;
    QString m_fraction;
};

} // namespace qor
