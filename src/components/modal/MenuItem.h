#pragma once

#include "model/functions/Shown.h"

#include <QVariantMap>

namespace qor {

/// One of the items of a ViewMenu, which takes a QVariantList of them. The label may be a payment method's.
inline QVariant menuItem(const QString &name, const QString &label, const QString &styleName)
{
    return QVariantMap{{"name", name}, {"label", shown::text(label)}, {"styleName", styleName}};
}

} // namespace qor
