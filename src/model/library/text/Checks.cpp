/*
 * Tests texts against fixed patterns, reads a truth value and tidies slashes; each pattern is
 * compiled once, on first use.
 */
#include "model/library/text/Checks.h"

#include <QRegularExpression>

namespace qor::AppFunctions {

bool EmailValidate(const QString &text)
{
    // Without anchors, one character before the @ is enough, as is a two-letter ending.
    static const QRegularExpression address(R"([A-Za-z0-9._-]@[A-Za-z0-9.-]+\.[A-Za-z]{2})");
    return text.contains(address);
}

bool Validate_FRS_Reference(const QString &text)
{
    // The counter needs a digit from 1 to 9 after its zeros: 00012 passes, 000 does not.
    static const QRegularExpression reference(R"(\A[^-]{8}-[^-]{8}-0*[1-9][^-]*\z)");
    return text.contains(reference);
}

bool isNumber(const QString &text)
{
    static const QRegularExpression number(R"(\A([+-]?(\d+(\.\d*)?|\.\d+)(e[+-]?\d+)?|0x[\da-f]+)\z)",
                                           QRegularExpression::CaseInsensitiveOption);
    return text.contains(number);
}

bool toBoolean(const Value &value)
{
    return value.toBoolean() && value != Value("0") && value != Value("false") && value != Value("no");
}

QString URLFixSlashes(const QString &address)
{
    static const QRegularExpression slashes("(?<=[^:/])/{2,}");
    return QString(address).replace(slashes, "/");
}

} // namespace qor::AppFunctions
