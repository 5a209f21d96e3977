/*
 * Writes integers in an alphabet of 34 characters and reads them back, and makes random codes for
 * people to copy. The random codes start as a list of hexadecimal parts, which readable() groups
 * with hyphens and rids of confusable characters. Encoding and decoding share the alphabet, so a
 * change to it alters the meaning of codes already given out.
 */
#include "model/library/codes/HumanCodes.h"

#include "model/functions/Texts.h"
#include "model/library/numbers/Chance.h"
#include "platform/time/Clock.h"

#include <stdexcept>

namespace qor::AppFunctions {
namespace {

QString hexPart(int value)
{
    // Two digits are the least, not the most: 2030 becomes "7EE".
    return QString::asprintf("%02X", value);
}

QStringList randomParts(int count)
{
    QStringList parts;
    while (parts.size() < count)
        parts.append(hexPart(static_cast<int>(RandRange(0, 254))));
    return parts;
}

QStringList clockParts()
{
    // Sums such as minute plus second coincide for many moments, so these parts alone do not make
    // a code unique.
    const QDateTime now = Clock::current().now().toLocalTime();
    return {hexPart(now.time().minute() + now.time().second()), hexPart(now.date().day() + now.time().hour()),
            hexPart(now.date().year() + now.date().month())};
}

/// The groups begin at the given parts; the letters stand in for 0, 1 and 2.
QString readable(QStringList parts, std::initializer_list<double> groupStarts, const QString &letters)
{
    // The hyphens go in before the parts are joined, so each start must be a valid index into
    // parts.
    for (const double start : groupStarts)
        parts[static_cast<qsizetype>(start)].prepend('-');

    constexpr QStringView confusable = u"012BD56";
    // The two texts pair up by position, so letters must have exactly three characters: with
    // "HVP", 0 becomes H, 2 becomes P and B becomes K.
    const QString clear = letters + "KTRJ";
    QString code = parts.join(QString());
    for (qsizetype index = 0; index < confusable.size(); ++index)
        code.replace(confusable[index], clear[index]);
    return code;
}

unsigned digitOf(QChar character)
{
    // The position is the digit's value, so '1' stands for 0 and 'A' for 9. Case matters.
    const qsizetype digit = Base33HumanEncoder_CHARSET.indexOf(character);
    if (digit < 0)
        throw std::invalid_argument(
            QString("Invalid character in encoded string: '%1'").arg(character).toStdString());
    return static_cast<unsigned>(digit);
}

} // namespace

QString Base33HumanEncoder_encode(int number)
{
    QString digits;
    // Widened first, because the smallest int has no positive counterpart in 32 bits.
    qint64 rest = qAbs(static_cast<qint64>(number));
    // The body runs at least once, so 0 gives "1" and not an empty text; 35 gives "22".
    do {
        digits.prepend(Base33HumanEncoder_CHARSET[rest % Base33HumanEncoder_BASE]);
        rest /= Base33HumanEncoder_BASE;
    } while (rest > 0);
    return number < 0 ? '-' + digits : digits;
}

int Base33HumanEncoder_decode(const QString &text)
{
    const bool negative = text.startsWith('-');
    // Unsigned, so that the magnitude of the smallest int fits and a longer code wraps around
    // modulo 2^32. An empty text gives 0.
    unsigned magnitude = 0;
    for (const QChar character : QStringView(text).sliced(negative ? 1 : 0))
        magnitude = magnitude * Base33HumanEncoder_BASE + digitOf(character);
    return static_cast<int>(negative ? 0U - magnitude : magnitude);
}

QString GUIDforHumans()
{
    return readable(randomParts(16), {4, 8, 12}, "HVP");
}

QString VoucherCode()
{
    const QString letters = RandomString(1, u"HLW") + RandomString(1, u"VZ") + RandomString(1, u"PM");
    // Twelve parts in all. The first group holds at least the three clock parts, and the two
    // ranges do not overlap, so no group is empty.
    return readable(clockParts() + randomParts(9), {RandRange(3, 5), RandRange(7, 9)}, letters);
}

} // namespace qor::AppFunctions
