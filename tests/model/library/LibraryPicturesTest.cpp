/*
 * Checks cropping, scaling, copying and encoding of pictures, and the colour arithmetic with its
 * shared palette. Small pictures of one colour are made in memory and single pixels are compared,
 * mostly at the edges where one step too many would show.
 */
#include "model/ColorArray.h"
#include "model/library/Cases.h"
#include "model/library/pictures/Colors.h"
#include "model/library/pictures/Pictures.h"
#include "model/pictures/Crop.h"
#include "platform/value/Numbers.h"

#include <QPainter>

using namespace qor;
using namespace qor::AppFunctions;
using test::expectAll;

namespace {

// Alpha is the highest byte, so these three are fully opaque and a plain 0 is fully transparent.
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;
constexpr QRgb Red = 0xFFFF0000;

QImage filled(int width, int height, QRgb color)
{
    // This format keeps an alpha for each pixel, which the tests with transparent pixels need.
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(color);
    return picture;
}

QString sizeOf(const QImage &picture)
{
    return QString("%1x%2").arg(picture.width()).arg(picture.height());
}

} // namespace

TEST(CropImage, LaysTheAreaOverWhite)
{
    // Cropping 256 pixels from position 100 leaves only 200 inside the picture, so white begins at
    // 200 in both directions.
    QImage source = filled(300, 300, Black);
    source.setPixel(100, 100, Red);
    source.setPixel(101, 100, 0);
    // The width of 256.9 is cut to 256, not rounded.
    const QImage crop = CropImage(100, 100, 256.9, 256, source);
    expectAll({
        {sizeOf(crop), "256x256"},
        {crop.pixel(0, 0), Red},
        {crop.pixel(1, 0), White},
        {crop.pixel(199, 199), Black},
        {crop.pixel(200, 199), White},
        {crop.pixel(199, 200), White},
    });
    // Half a pixel to the left, the first pixel covers half black and half red, which gives about
    // 128. The tolerance allows for rounding in the blend.
    EXPECT_NEAR(qRed(CropImage(99.5, 100, 4, 4, source).pixel(0, 0)), 128, 2);
}

TEST(LibraryPictures, ScalesAndCopies)
{
    const QImage source = filled(49, 20, Red);
    const ShownObject dot{{3, 2}, [](QPainter &painter) { painter.fillRect(0, 0, 1, 1, Qt::red); }};
    // Keeping the proportions, 49x20 fits into 32x32 as 32x13, since 20 * 32 / 49 is about 13.06.
    // A colour is removed only if its alpha matches too. BitmapCopy fills what was not painted
    // with black, or leaves it transparent when asked. JPEG loses detail, so only its size is
    // compared.
    expectAll({
        {sizeOf(ResizeImage(source, 32, 32)), "32x13"},
        {sizeOf(ResizeImage(source, 32, 32, false)), "32x32"},
        {ResizeImage(source, 32, 32).pixel(31, 12), Red},
        {RemoveColorFromBitmapData(source, Red).pixel(48, 19), 0},
        {RemoveColorFromBitmapData(source, 0x00FF0000).pixel(0, 0), Red},
        {BitmapCopy(dot).picture.pixel(0, 0), Red},
        {BitmapCopy(dot).picture.pixel(2, 1), Black},
        {BitmapCopy(dot, true).picture.pixel(2, 1), 0},
        {QImage::fromData(PNGEncode(source), "PNG") == source, true},
        {sizeOf(QImage::fromData(JPEGEncode(source), "JPEG")), "49x20"},
    });
}

TEST(LibraryPictures, AnImpossibleSizeGivesNoPicture)
{
    const QImage source = filled(4, 4, Red);
    // Covers zero, negative, NaN and huge sizes as well as empty sources. 1e5 by 1e5 would be ten
    // thousand million pixels, and ~0U is the largest unsigned number, which becomes -1 if turned
    // into an int.
    for (const QImage &picture : {CropImage(0, 0, 0, 5, source), CropImage(0, 0, -5, -5, source),
                                  CropImage(0, 0, numbers::NaN, 5, source), CropImage(0, 0, 1e5, 1e5, source),
                                  ResizeImage(source, 0, 5), ResizeImage(source, ~0U, ~0U),
                                  ResizeImage({}, 5, 5), BitmapCopy({}).picture})
        EXPECT_TRUE(picture.isNull());
    EXPECT_TRUE(PNGEncode({}).isEmpty());
}

TEST(LibraryPictures, ConvertsAndShiftsColors)
{
    using namespace ColorArray;
    // The strength of 255.9 is cut to 255, so each result is the base colour with one or two of
    // its channels set to FF.
    const auto harmonies = getHarmonies(0x112233, 255.9);
    // RGBToHex drops the alpha. In CMYKtoHEX black is added to each ink: green loses 20 + 20
    // percent, and 60 percent of 255 is 153, or 99 in hex; blue would pass 100 percent and stops
    // at 0.
    expectAll({
        {hexToRGB(0x80010203), Record{{"a", 128}, {"r", 1}, {"g", 2}, {"b", 3}}},
        {RGBToHex(hexToRGB(0x80010203)), 0x010203},
        {Array(Values(harmonies.begin(), harmonies.end())),
         Array{0x1122FF, 0x11FF33, 0xFF2233, 0x11FFFF, 0xFF22FF, 0xFFFF33}},
        {CMYKtoHEX(0, 20, 100, 20), 0xCC9900},
    });

    // A copy, because shiftColors changes the one shared palette; it is put back at the end so
    // that later tests find the usual order.
    const auto before = palette();
    shiftColors(length());
    shiftColors(1);
    expectAll({{getColorAt(1), before[2]}, {palette().back(), before[1]}});
    palette() = before;
}
