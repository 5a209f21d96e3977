#pragma once

#include "platform/Result.h"

#include <vector>

namespace qor::xmp {

inline constexpr auto DublinCore = "http://purl.org/dc/elements/1.1/";

struct Tag {
    const char *name;
    QString value;
};

/// Sets simple text properties of one namespace in a JPEG file's XMP packet, which is made if there is none.
Status writeTags(const QString &path, const char *namespaceUri, const std::vector<Tag> &tags);

} // namespace qor::xmp
