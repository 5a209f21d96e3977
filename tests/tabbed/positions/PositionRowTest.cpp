/*
 * Sends the terminal an order list of hand-made records and checks the label, message and time
 * each one shows as a row. The table of cases holds both the fields sent and the texts expected,
 * and its order ties each record to the row with the same index.
 */
#include "tabbed/TabbedTest.h"

namespace qor::test {
namespace {

using PositionRow = TabbedTest;

TEST_F(PositionRow, SplitsTheRoomOffAndFallsBackOnWhatTheTerminalSent)
{
    // The name is cut before its first closed bracket, and an unclosed one stays whole. A time of
    // 19:30 wins over loc_timestamp, while a null and a default Value both fall back to 18:05.
    const struct {
        Value name;
        Value timestamp;
        const char *label;
        const char *place;
        const char *time;
    } cases[] = {
        {"Table 5 [Terrace] [B]", "19:30", "Table 5", " [Terrace] [B] Ana", "19:30"},
        {"Table 5 [Terrace", nullptr, "Table 5 [Terrace", "Ana", "18:05"},
        {AppVars::SafeString, Value(), "New table", "Ana", "18:05"},
        {nullptr, "19:30", "New table", "", "19:30"},
    };
    openTabbedSet();
    Values rows;
    for (const auto &row : cases)
        rows.emplace_back(Record{{"name", row.name},
                                 {"loc_name", "New table"},
                                 {"user_name", "Ana"},
                                 {"timestamp", row.timestamp},
                                 {"loc_timestamp", "18:05"},
                                 {"registration_app_uid", AppVars::server_IUID}});
    standIn.misbehave(
        {.fault = Fault::Substitute, .type = "Positions", .data = Record{{"payload", List(rows)}}});
    tap("TabBar/Orders");
    awaitView("OrdersView");

    for (int index = 0; const auto &row : cases) {
        const QString path = "ordList/row:" + QString::number(index++);
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(text(path + "/label"), row.label);
        // A hidden message counts as an empty text, so a place that is not shown at all compares
        // like a blank one.
        EXPECT_EQ(isShown(path + "/message") ? text(path + "/message") : QString(), row.place);
        EXPECT_EQ(text(path + "/_time"), row.time);
    }
}

} // namespace
} // namespace qor::test
