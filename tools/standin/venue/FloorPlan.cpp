#include "standin/venue/Rooms.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace qor::standin {
namespace {

constexpr int Width = FloorPlanSize.width();
constexpr int Height = FloorPlanSize.height();
constexpr int WallWidth = 10;
constexpr int Quality = 85;

// Dim throughout, so that the terminal's table buttons stand out on it.
constexpr QRgb Boards[] = {0x211d1b, 0x25201d, 0x1e1b19};
constexpr QRgb Stones[] = {0x1e2327, 0x21272b, 0x1c2024};
constexpr QRgb Leaves[] = {0x24452f, 0x2d5738, 0x386a43};
constexpr QRgb Joint = 0x141517;
constexpr QRgb Wall = 0x4a505a;
constexpr QRgb Glass = 0x5b8ba3;
constexpr QRgb Wood = 0x42352b;
constexpr QRgb WoodEdge = 0x5e4b3b;
constexpr QRgb Chair = 0x3b4450;
constexpr QRgb Cloth = 0x1d4d3e;
constexpr QRgb Brass = 0xb08d4f;

void block(QPainter &painter, const QRectF &area, QRgb color, double radius)
{
    painter.setBrush(QColor(color));
    painter.drawRoundedRect(area, radius, radius);
}

void disc(QPainter &painter, QPointF centre, double radius, QRgb color)
{
    painter.setBrush(QColor(color));
    painter.drawEllipse(centre, radius, radius);
}

void drawFloor(QPainter &painter, QSize tile, const QRgb (&shades)[3])
{
    painter.fillRect(0, 0, Width, Height, QColor(Joint));
    for (int row = 0; row * tile.height() < Height; ++row) {
        const int stagger = row % 3 * tile.width() / 3;
        for (int column = 0; column * tile.width() - stagger < Width; ++column) {
            const QPoint corner(column * tile.width() - stagger, row * tile.height());
            painter.fillRect(QRect(corner, tile - QSize(1, 1)), QColor(shades[(row * row + column * 2) % 3]));
        }
    }
}

void drawPlant(QPainter &painter, QPointF centre, double radius)
{
    for (const QRgb color : Leaves) {
        for (int angle = 0; angle < 360; angle += 51)
            disc(painter, centre + QLineF::fromPolar(radius * 0.6, angle + radius * 7).p2(), radius * 0.42,
                 color);
        disc(painter, centre, radius * 0.5, color);
        radius *= 0.68;
    }
}

void drawBar(QPainter &painter)
{
    block(painter, {30, 18, 370, 22}, Wood, 4);
    for (int i = 0; i < 15; ++i)
        disc(painter, {47.0 + i * 24, 29}, 5, i % 3 == 0 ? Brass : i % 3 == 1 ? Glass : Leaves[2]);
    block(painter, {30, 68, 370, 48}, WoodEdge, 14);
    block(painter, {33, 71, 364, 42}, Wood, 12);
    block(painter, {52, 78, 64, 26}, Wall, 5);
    for (int x = 70; x < 400; x += 58)
        disc(painter, QPointF(x, 137), 14, Chair);
}

void drawSalon(QPainter &painter)
{
    drawFloor(painter, {150, 25}, Boards);
    for (const QRect &wall : {QRect(0, 0, 450, WallWidth), QRect(540, 0, 60, WallWidth),
                              QRect(0, Height - WallWidth, Width, WallWidth), QRect(0, 0, WallWidth, Height),
                              QRect(Width - WallWidth, 0, WallWidth, Height)})
        painter.fillRect(wall, QColor(Wall));
    for (const int y : {195, 400, 615}) {
        painter.fillRect(3, y, 4, 120, QColor(Glass));
        painter.fillRect(Width - 7, y, 4, 120, QColor(Glass));
    }
    block(painter, {455, 14, 80, 44}, Chair, 6); // the doormat
    drawBar(painter);
    drawPlant(painter, {555, 115}, 28);
    drawPlant(painter, {290, 762}, 22);
}

void drawTerrace(QPainter &painter)
{
    drawFloor(painter, {75, 50}, Stones);
    painter.fillRect(0, 0, 250, WallWidth, QColor(Wall));
    painter.fillRect(350, 0, 250, WallWidth, QColor(Wall));
    for (const int x : {50, 410})
        painter.fillRect(x, 3, 140, 4, QColor(Glass));
    block(painter, {255, 14, 90, 44}, Chair, 6); // the doormat
    for (const int x : {45, 210, 390, 555})
        drawPlant(painter, QPointF(x, 50), 24);
    for (int x = 20; x < Width; x += 56)
        drawPlant(painter, QPointF(x, Height - 14), 34);
    disc(painter, {300, 310}, 84, Wood); // the bench around the linden
    drawPlant(painter, {300, 310}, 74);
}

void drawRoundTable(QPainter &painter, const QRectF &area)
{
    const double radius = area.width() / 2;
    for (int angle = 45; angle < 360; angle += 90)
        disc(painter, area.center() + QLineF::fromPolar(radius + 12, angle).p2(), 19, Chair);
    disc(painter, area.center(), radius, WoodEdge);
    disc(painter, area.center(), radius - 3, Wood);
}

void drawSquareTable(QPainter &painter, const QRectF &area)
{
    const int chairs = std::max(1, static_cast<int>(area.width()) / 60);
    for (int i = 0; i < chairs; ++i) {
        const double left = area.left() + area.width() * (i + 0.5) / chairs - 20;
        block(painter, {left, area.top() - 22, 40, 34}, Chair, 10);
        block(painter, {left, area.bottom() - 12, 40, 34}, Chair, 10);
    }
    block(painter, area, WoodEdge, 12);
    block(painter, area.adjusted(3, 3, -3, -3), Wood, 10);
}

void drawBilliardTable(QPainter &painter, const QRectF &area)
{
    const QRectF cloth = area.adjusted(11, 11, -11, -11);
    block(painter, area, WoodEdge, 12);
    block(painter, cloth, Cloth, 4);
    for (const double x : {cloth.left(), cloth.center().x(), cloth.right()}) {
        disc(painter, {x, cloth.top()}, 7, Joint);
        disc(painter, {x, cloth.bottom()}, 7, Joint);
    }
    disc(painter, cloth.topLeft() + QPointF(28, 30), 5, Brass);
    disc(painter, cloth.bottomRight() - QPointF(30, 26), 5, Glass);
}

void drawTable(QPainter &painter, const Seat &seat)
{
    switch (seat.shape) {
    case Shape::Square:
        return drawSquareTable(painter, seat.area);
    case Shape::Round:
        return drawRoundTable(painter, seat.area);
    case Shape::Billiards:
        return drawBilliardTable(painter, seat.area);
    }
}

} // namespace

QByteArray drawFloorPlan(const Room &room, const char *format)
{
    QImage picture(FloorPlanSize, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    (room.isOutdoors ? drawTerrace : drawSalon)(painter);
    for (const Seat &seat : room.seats)
        drawTable(painter, seat);
    painter.end();

    QBuffer file;
    picture.save(&file, format, Quality);
    return file.data();
}

} // namespace qor::standin
