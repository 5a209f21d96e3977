/*
 * Checks that colour indexes wrap around and that gradients keep each channel within its own byte.
 */
#include "model/ColorArray.h"

#include "support/Testing.h"

namespace qor::test {
namespace {

using namespace ColorArray;

TEST(Colors, RepeatAfterFifteenAndBrightenWithinEachChannel)
{
    // By default 20 is added per channel: A8 becomes BC, C6 becomes DA, and EE stops at FF. The
    // byte above red is dropped.
    const std::pair<unsigned, unsigned> cases[] = {
        {getColorAt(15), 0xA8C6EE},
        {getColorAt(29), 0x878C00},
        {waiterColor(1), 0xFF6565},
        {waiterColor(-1), 0x646464},
        {makeGradient(0xA8C6EE), 0xBCDAFF},
        {makeGradient(0xFF000000, 100), 0x646464},
        {makeGradient(0x0098CA, -100), 0x003466},
    };
    for (const auto &[color, expected] : cases)
        EXPECT_EQ(color, expected);
}

} // namespace
} // namespace qor::test
