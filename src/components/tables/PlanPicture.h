#pragma once

#include <QImage>

namespace qor {

/// The picture of a floor plan, as the register sends it.
struct PlanPicture {
    /// No plan is wider or higher, so no table stands further out.
    static constexpr int LongestSide = 16'384;

    /// Takes PNG and JPEG. Anything else, and whatever is broken or absurdly large, gives an empty picture.
    static PlanPicture decode(const QByteArray &bytes);

    /// In the pixels in which the tables' places are given.
    QSize size{0, 0};
    /// Smaller than `size` where that is more than a screen can show.
    QImage image;
};

} // namespace qor
