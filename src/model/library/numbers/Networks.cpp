#include "model/library/numbers/Networks.h"

#include "platform/value/Numbers.h"

#include <bit>
#include <cmath>

namespace qor::AppFunctions {
namespace {

constexpr unsigned AddressBits = 32;
/// A million addresses; the list of a wider block would not fit a terminal's memory.
constexpr unsigned WidestPrefix = 12;

quint32 hostBits(unsigned prefix)
{
    return static_cast<quint32>(0xFFFFFFFFULL >> prefix);
}

QString dotted(quint32 address)
{
    return QString::asprintf("%u.%u.%u.%u", address >> 24, (address >> 16) & 0xFF, (address >> 8) & 0xFF,
                             address & 0xFF);
}

} // namespace

int Netmask2CIDR(const QString &netmask)
{
    return std::popcount(numbers::toUint(IP2Long(netmask)));
}

QString CIDR2Netmask(unsigned prefix)
{
    return prefix > AddressBits ? QString() : dotted(~hostBits(prefix));
}

QStringList CIDR2IPList(const QString &block)
{
    const double address = IP2Long(block.section('/', 0, 0));
    const unsigned prefix = block.section('/', 1).toUInt();
    if (std::isnan(address) || prefix < WidestPrefix || prefix > AddressBits)
        return {};

    const quint32 first = numbers::toUint(address);
    QStringList addresses;
    for (quint32 above = first | hostBits(prefix); above > first; --above)
        addresses.append(dotted(above - 1));
    return addresses;
}

double IP2Long(const QString &address)
{
    const QStringList octets = address.split('.');
    double number = octets.size() == 4 ? 0 : numbers::NaN;
    for (const QString &digits : octets) {
        bool readable = false;
        const unsigned octet = digits.toUInt(&readable);
        number = readable && octet <= 0xFF ? number * 256 + octet : numbers::NaN;
    }
    return number;
}

} // namespace qor::AppFunctions
