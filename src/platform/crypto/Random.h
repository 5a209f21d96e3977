#pragma once

#include <QString>

namespace qor::crypto {

/// From the system's secure source, for keys and IVs.
QByteArray randomBytes(qsizetype count);
/// Uniform in [0, 1), from the same source.
double randomFraction();

} // namespace qor::crypto

namespace qor {

/// Uniform in [0, 1). Fast, and no good for secrets.
double pseudoRandom();
/// Makes the numbers that follow repeatable.
void seedPseudoRandom(quint32 seed);

/// A random GUID: 36 characters, upper-case hexadecimal digits in groups of 8-4-4-4-12.
QString newGuid();

} // namespace qor
