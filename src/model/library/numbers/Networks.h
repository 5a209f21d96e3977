#pragma once

#include <QStringList>

/// IPv4 addresses and netmasks in dotted form.
namespace qor::AppFunctions {

/// The number of one-bits; 0 for a text that is no mask.
int Netmask2CIDR(const QString &netmask = "255.255.255.0");
/// Empty for a prefix above 32.
QString CIDR2Netmask(unsigned prefix = 24);

/// For "address/prefix", the addresses from that one up to the last of its block, which is left out;
/// the highest first. Empty when the text is malformed or the block is wider than a /12.
QStringList CIDR2IPList(const QString &block);

/// The four octets as one number; NaN for a text that is no address.
double IP2Long(const QString &address);

} // namespace qor::AppFunctions
