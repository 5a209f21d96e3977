/*
 * Checks the spoken form of an order row: tags go, entities are decoded, the second line is
 * dropped, and 2 × 1.6 reads "3,20".
 */
#include "components/order/OrderRows.h"

#include "support/Testing.h"

namespace qor::test {

TEST(OrderRows, ARowIsSpokenAsItsQuantityPlainNameAndPrice)
{
    auto line = std::make_shared<Article>();
    line->qty = 2;
    line->price_bruto = 1.6;
    line->htmlText = "<b>B&amp;B</b>\n<i>&lt;5 min </i>";
    OrderRows rows;
    rows.setRows({line});

    const QVariant spoken = rows.data(rows.index(0), rows.roleNames().key("spoken"));
    EXPECT_EQ(spoken.toString(), "2 B&B 3,20");
}

} // namespace qor::test
