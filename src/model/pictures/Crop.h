#pragma once

#include <QImage>

namespace qor::AppFunctions {

/// That area of the source laid over opaque white, which also shows where the source does not reach.
/// A null picture for an impossible size.
QImage CropImage(double x, double y, double width, double height, const QImage &source);

} // namespace qor::AppFunctions
