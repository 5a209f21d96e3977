#pragma once

#include <QString>

namespace qor::AppFunctions {

/// A value past one end comes round to the other end.
double NumberWrap(double value, double min, double max);
/// Halves go upward.
double roundDecimal(double number, int places);
/// Whether the number is whole and fits 32 signed bits.
bool isInteger(double number);

/// The 32 digits of the two's complement.
QString toBinary(int number);
/// The reverse; 0 for a text with other digits than 0 and 1.
int toDecimal(const QString &digits);

double DegFromRad(double radians);
double RadFromDeg(double degrees);
/// In radians.
double AngleBetweenPoints(double x1, double y1, double x2, double y2);

} // namespace qor::AppFunctions
