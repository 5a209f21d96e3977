#include "model/library/numbers/Chance.h"

#include "platform/crypto/Random.h"

#include <cmath>

namespace qor::AppFunctions {

QByteArray RandomBytes(int count)
{
    constexpr int MostBytes = 1 << 20;
    return count < 1 || count > MostBytes ? QByteArray() : crypto::randomBytes(count);
}

double RandRange(double min, double max)
{
    return std::floor(pseudoRandom() * (max - min + 1)) + min;
}

bool RandomBoolean()
{
    return pseudoRandom() >= 0.5;
}

} // namespace qor::AppFunctions
