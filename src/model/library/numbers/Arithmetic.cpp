#include "model/library/numbers/Arithmetic.h"

#include "platform/value/Numbers.h"

#include <cmath>
#include <numbers>

namespace qor::AppFunctions {

double NumberWrap(double value, double min, double max)
{
    if (value < min)
        return max;
    return value > max ? min : value;
}

double roundDecimal(double number, int places)
{
    const double scale = std::pow(10.0, places);
    return numbers::roundHalfUp(number * scale) / scale;
}

bool isInteger(double number)
{
    return number == numbers::toInt(number);
}

QString toBinary(int number)
{
    return QString::number(static_cast<unsigned>(number), 2).rightJustified(32, '0');
}

int toDecimal(const QString &digits)
{
    return static_cast<int>(digits.right(32).toUInt(nullptr, 2));
}

double DegFromRad(double radians)
{
    return radians * 180 / std::numbers::pi;
}

double RadFromDeg(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

double AngleBetweenPoints(double x1, double y1, double x2, double y2)
{
    return std::atan2(y2 - y1, x2 - x1);
}

} // namespace qor::AppFunctions
