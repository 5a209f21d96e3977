#pragma once

#include "platform/value/Numbers.h"

#include <vector>

/// The colours by which waiters and rooms are told apart, as 0xRRGGBB.
namespace qor::ColorArray {

std::vector<unsigned> &palette();

/// The colours repeat after fifteen; a negative index gives black.
unsigned getColorAt(Id index);

/// Adds the amount to each channel, within 0 to 255. Alpha is dropped.
unsigned makeGradient(unsigned color, int amount = 20);

unsigned waiterColor(Id userId);

} // namespace qor::ColorArray
