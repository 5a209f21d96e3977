#pragma once

#include <QString>

namespace qor {
class QORRodod;
}

namespace qor::ordering {

/// Three lines: the time, the last synchronisation, and the app's running time, memory and version.
/// The gap stands between the running time and the memory.
QString statusLine(const QORRodod &app, const QString &gap = QStringLiteral(" "));

} // namespace qor::ordering
