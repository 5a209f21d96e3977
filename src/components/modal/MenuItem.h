#pragma once

#include <QVariantMap>

namespace qor {

/// One of the items of a ViewMenu, which takes a QVariantList of them.
inline QVariant menuItem(const QString &name, const QString &label, const QString &styleName)
{
    return QVariantMap{{"name", name}, {"label", label}, {"styleName", styleName}};
}

} // namespace qor
