/*
 * Packs and unpacks colours as 0xRRGGBB numbers, and reorders the shared palette in place. The
 * conversions hold no state and meet in convertToHex, which the record, floating-point and CMYK
 * variants reach in the end. Only length and shiftColors touch the palette.
 */
#include "model/library/pictures/Colors.h"

#include "model/ColorArray.h"
#include "platform/value/Numbers.h"

#include <QRgb>

#include <algorithm>

namespace qor::ColorArray {

int length()
{
    return static_cast<int>(palette().size());
}

void shiftColors(int index)
{
    // With four entries and index 1, A B C D becomes A C D B; the length stays the same.
    if (index >= 0 && index < length())
        std::rotate(palette().begin() + index, palette().begin() + index + 1, palette().end());
}

Record hexToRGB(unsigned color)
{
    return {{"a", qAlpha(color)}, {"r", qRed(color)}, {"g", qGreen(color)}, {"b", qBlue(color)}};
}

unsigned RGBToHex(const Record &channels)
{
    // Reads the lower-case keys that hexToRGB writes, not the upper-case ones of CMYKtoRGB. Alpha
    // is dropped.
    return convertToHex(channels["r"].toUint(), channels["g"].toUint(), channels["b"].toUint());
}

unsigned convertToHex(unsigned r, unsigned g, unsigned b)
{
    // Nothing is masked, so each channel must be within 0 to 255 or it spills into its neighbour.
    return r << 16 | g << 8 | b;
}

int RGBtoHEX(double r, double g, double b)
{
    return static_cast<int>(convertToHex(numbers::toUint(r), numbers::toUint(g), numbers::toUint(b)));
}

std::array<unsigned, 6> getHarmonies(unsigned color, double level)
{
    const unsigned r = qRed(color);
    const unsigned g = qGreen(color);
    const unsigned b = qBlue(color);
    const unsigned x = numbers::toUint(level);
    return {convertToHex(r, g, x), convertToHex(r, x, b), convertToHex(x, g, b),
            convertToHex(r, x, x), convertToHex(x, g, x), convertToHex(x, x, b)};
}

Record CMYKtoRGB(double c, double m, double y, double k)
{
    const auto light = [k](double ink) {
        // Ink 20 with black 40 gives 255 - 153 = 102; sums above 100 stop at 0.
        return std::max(0.0, 255 - numbers::roundHalfUp(2.55 * (ink + k)));
    };
    return {{"R", light(c)}, {"G", light(m)}, {"B", light(y)}};
}

int CMYKtoHEX(double c, double m, double y, double k)
{
    const Record channels = CMYKtoRGB(c, m, y, k);
    return RGBtoHEX(channels["R"].toNumber(), channels["G"].toNumber(), channels["B"].toNumber());
}

} // namespace qor::ColorArray
