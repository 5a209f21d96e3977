/*
 * Joins a relative path to the source or build folder given by macros.
 */
#include "support/Paths.h"

namespace qor::test {

QString sourcePath(const QString &relative)
{
    return QString(QOR_SOURCE_DIR) + u'/' + relative;
}

QString buildPath(const QString &relative)
{
    return QString(QOR_BINARY_DIR) + u'/' + relative;
}

} // namespace qor::test
