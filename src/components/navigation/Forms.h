#pragma once

#include <QVariantMap>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace qor {

/// Makes an item from the file <name>.qml of any of the app's QML modules, with these initial properties.
/// The file is compiled when it is first asked for. A fault in it is reported as a warning, and gives null.
std::unique_ptr<QQuickItem> createItem(QQmlEngine &engine, const QString &name,
                                       const QVariantMap &properties);

} // namespace qor
