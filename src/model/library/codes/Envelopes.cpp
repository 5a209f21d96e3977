/*
 * Draws two random texts once at static initialisation, packs values into a record and splits a
 * header text into one.
 */
#include "model/library/codes/Envelopes.h"

#include "model/library/numbers/Chance.h"
#include "model/state/AppVars.h"

namespace qor::QORProtocol {
namespace {

int sevenRandomDigits()
{
    // These bounds keep the decimal form at seven digits.
    return static_cast<int>(AppFunctions::RandRange(1'000'000, 9'999'999));
}

} // namespace

// Five or six characters long, as 1000000 is f4240 and 9999999 is 98967f.
const QString ServerInit = QString::number(sevenRandomDigits(), 16);
const QString ServerInitOK = QString::number(sevenRandomDigits()) + "OK::INIT";

Record QORData(const Values &values)
{
    if (values.empty())
        return {{"header", Value()}, {"payload", Array()}};
    // Stopping one short of rend() leaves out the header: h, a, b gives the payload b, a.
    const Array others(Values(values.rbegin(), values.rend() - 1));
    return {{"header", values.front()}, {"payload", others.isEmpty() ? Value(nullptr) : Value(others)}};
}

Record ParseRequestHeader(const QString &text)
{
    // split() yields at least one part, so first() holds even for an empty text.
    const QStringList parts = text.split(AppVars::SafeString);
    return {{"type", parts.first()}, {"UID", parts.value(1, "undefined")}};
}

} // namespace qor::QORProtocol
