#pragma once

#include <QStringList>

namespace qor::test {

/// From here on a warning of Qt or QML fails the running test.
void failOnWarnings();

/// Collects the warnings that a test provokes on purpose, for as long as it lives.
class ExpectedWarnings {
public:
    ExpectedWarnings();
    ~ExpectedWarnings();
    Q_DISABLE_COPY_MOVE(ExpectedWarnings)

    QStringList texts;
};

} // namespace qor::test
