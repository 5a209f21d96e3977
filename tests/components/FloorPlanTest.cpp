/*
 * Checks how a floor plan scales its picture and what it shows on each table. The plan gets a
 * room, made of picture bytes and positions, and a separate list of taken positions. The two are
 * matched by position_id.
 */
#include "components/tables/FloorPlan.h"
#include "support/Testing.h"

#include <QBuffer>
#include <QImage>

namespace qor::test {
namespace {

QByteArray picture(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

// All spots share one place and size, as the tests tell them apart only by id and name.
Record spot(int position_id)
{
    return {{"position_id", position_id},
            {"position_name", "T" + QString::number(position_id)},
            {"position_type", 1},
            {"x", 10},
            {"y", 10},
            {"width", 50},
            {"height", 50}};
}

// Finds the role's number by its name, so the tests read the model by the same names as QML.
QVariant roleOf(ListModel &model, int row, const QByteArray &name)
{
    return model.data(model.index(row), model.roleNames().key(name));
}

} // namespace

TEST(FloorPlan, FillsTheHeightItIsGivenAndFillsOnlyTheTablesWithAnOrder)
{
    FloorPlan plan;
    const Record taken{{"position_id", 2}, {"invoice_status", 1}, {"price", 5}};
    plan.show(Record{{"bytes", picture({300, 400})}, {"positions", List{spot(1), spot(2)}}}, {taken});
    plan.setRoomHeight(1000);
    // The picture is 400 high and the room 1000, so the zoom is 1000 / 400 = 2.5.
    EXPECT_DOUBLE_EQ(plan.zoom(), 2.5);

    // The last position comes first.
    EXPECT_EQ(roleOf(*plan.tables(), 0, "statusColor").value<QColor>(), QColor(0xFFCC66));
    // Row 0 is table 2, the taken one, with a full fill and its price in the caption. Table 1 has
    // no order, so its fill is transparent and its caption is the name alone.
    EXPECT_EQ(roleOf(*plan.tables(), 0, "statusColorAlpha").toDouble(), 1);
    EXPECT_EQ(roleOf(*plan.tables(), 1, "statusColorAlpha").toDouble(), 0);
    EXPECT_EQ(roleOf(*plan.tables(), 0, "caption").toString(), "T2\n5,00");
    EXPECT_EQ(roleOf(*plan.tables(), 1, "caption").toString(), "T1");

    plan.show(Record{{"bytes", QByteArray("no picture")}, {"positions", List{spot(1)}}}, {});
    // Bytes that are no picture have no height to scale by, and the zoom falls back to 1.
    EXPECT_DOUBLE_EQ(plan.zoom(), 1);
}

TEST(FloorPlan, ATableWhoseTotalCannotBeCountedShowsTheMark)
{
    // A number and its text give the same caption. 1e308 is still a finite double, so the mark
    // does not depend on the price arriving as infinity.
    const std::pair<Value, QString> cases[] = {
        {12.5, "T2\n12,50"},
        {"12.5", "T2\n12,50"},
        {1e308, "T2\n?"},
        {QString(301, u'9'), "T2\n?"}, // as the register may write its total, a text
        {"1," + QString(300, u'9'), "T2\n?"},
    };
    for (const auto &[price, caption] : cases) {
        SCOPED_TRACE(describe(price).toStdString());
        FloorPlan plan;
        const Record taken{{"position_id", 2}, {"invoice_status", 1}, {"price", price}};
        plan.show(Record{{"bytes", picture({300, 400})}, {"positions", List{spot(2)}}}, {taken});
        EXPECT_EQ(roleOf(*plan.tables(), 0, "caption").toString(), caption);
    }
}

} // namespace qor::test
