#pragma once

#include "platform/Result.h"

class QImage;

namespace qor {

/// Replaces "CameraImage.jpg" in the storage folder with the picture and its XMP tags.
Status storeArticlePhoto(const QImage &photo);

} // namespace qor
