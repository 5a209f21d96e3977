#pragma once

#include <QByteArray>

namespace qor::AppFunctions {

/// From the system's cryptographically strong source; empty for a count below 1 or above a mebibyte.
QByteArray RandomBytes(int count = 8);

/// A whole number from min to max, both included, for whole bounds.
double RandRange(double min, double max);

bool RandomBoolean();

} // namespace qor::AppFunctions
