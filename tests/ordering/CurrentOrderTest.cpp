/*
 * Checks the badge made from a count's text: what is shown keeps its spelling, so " +3" becomes "
 * +3×", while "0.5" and "x2" give nothing.
 */
#include "ordering/order/CurrentOrder.h"
#include "support/Testing.h"

namespace qor::test {

TEST(CurrentOrder, AnArticlesCountShowsFromOneWholePieceUp)
{
    const std::pair<QString, QString> cases[] = {
        {"2", "2×"}, {"1.5", "1.5×"}, {" +3", " +3×"}, {"12", "12×"}, {"0", ""},
        {"0.5", ""}, {"", ""},        {"-1", ""},      {"x2", ""},    {"?", "?×"},
    };
    for (const auto &[count, shown] : cases)
        EXPECT_EQ(ordering::hitsBadge(count), shown) << qPrintable(count);
}

} // namespace qor::test
