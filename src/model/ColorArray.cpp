/*
 * Picks a colour by number from a shared palette and brightens it where asked. waiterColor passes
 * what getColorAt finds through makeGradient, so waiters get lighter tones of the palette's
 * colours.
 */
#include "model/ColorArray.h"

#include <algorithm>

namespace qor::ColorArray {

namespace {
constexpr int ColorsInUse = 15;
constexpr int WaiterBrightening = 100;
} // namespace

std::vector<unsigned> &palette()
{
    // Callers get a reference to this one list and can change it; getColorAt needs it to keep at
    // least fifteen entries.
    static std::vector<unsigned> colors{0xA8C6EE, 0xCB0101, 0x6DD962, 0x0098CA, 0xFFCC01, 0xA94DD8,
                                        0xFF7F0B, 0x008C88, 0xA1E4D3, 0x595FED, 0xAB529E, 0x529529,
                                        0x9F218B, 0xEE2C74, 0x878C00, 0x552299, 0xFFA500};
    return colors;
}

unsigned getColorAt(Id index)
{
    // Index 16 gives entry 1, 0xCB0101. The last two entries are not reached this way.
    return index < 0 ? 0 : palette()[index % ColorsInUse];
}

unsigned makeGradient(unsigned color, int amount)
{
    const auto channel = [=](int shift) {
        const long long level = (color >> shift) & 0xFF;
        // The sum is signed, so a negative amount stops at 0 instead of wrapping. 0xCB0101 plus
        // 100 gives 0xFF6565.
        return static_cast<unsigned>(std::clamp(level + amount, 0LL, 0xFFLL)) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

unsigned waiterColor(Id userId)
{
    return makeGradient(getColorAt(userId), WaiterBrightening);
}

} // namespace qor::ColorArray
