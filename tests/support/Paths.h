#pragma once

#include <QString>

namespace qor::test {

/// A file of the checkout, such as "tests/platform/samples.tsv".
QString sourcePath(const QString &relative);

/// A file of the build folder, such as "bin/qor-virud".
QString buildPath(const QString &relative);

} // namespace qor::test
