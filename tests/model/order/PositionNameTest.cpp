#include "model/order/PositionName.h"

#include "model/order/Order.h"
#include "model/state/AppVars.h"
#include "support/Testing.h"

namespace qor::test {
namespace {

TEST(PositionName, OneSavedWithoutANameGoesByWhatItWasShownAs)
{
    const struct {
        Value name;
        const char *shown;
        const char *own;
    } cases[] = {
        {"T2 [Terrace]", "T2 [Terrace]", "T2 [Terrace]"},
        {"", "", ""},
        {AppVars::SafeString, "Nova miza", ""},
        {nullptr, "Nova miza", ""},
        {Value(), "Nova miza", ""},
    };
    for (const auto &[name, shown, own] : cases) {
        Record position{{"loc_name", "Nova miza"}};
        if (!name.isAbsent())
            position.set("name", name);
        const Order order = Order::fromPosition(position);
        SCOPED_TRACE(shown);
        EXPECT_EQ(shownName(position), shown);
        EXPECT_EQ(shownName(order), shown);
        EXPECT_EQ(ownName(order), own);
    }
}

} // namespace
} // namespace qor::test
