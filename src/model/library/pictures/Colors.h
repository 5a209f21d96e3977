#pragma once

#include "platform/value/Value.h"

#include <array>

/// Conversions between the notations of a colour, and the palette as a whole.
namespace qor::ColorArray {

int length();
/// Moves that entry of the palette to the end; nothing happens outside the palette.
void shiftColors(int index);

/// {a, r, g, b}
Record hexToRGB(unsigned color);
/// Of {r, g, b}.
unsigned RGBToHex(const Record &channels);
unsigned convertToHex(unsigned r, unsigned g, unsigned b);
int RGBtoHEX(double r, double g, double b);

/// The colour with the level in place of one of its channels, and then of two.
std::array<unsigned, 6> getHarmonies(unsigned color, double level);

/// {R, G, B} of four percentages.
Record CMYKtoRGB(double c, double m, double y, double k);
int CMYKtoHEX(double c, double m, double y, double k);

} // namespace qor::ColorArray
