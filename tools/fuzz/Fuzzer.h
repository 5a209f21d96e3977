#pragma once

#include <QByteArrayList>

/// What each fuzzer defines. Run them with `scripts/fuzz [SECONDS [NAME...]]`.
namespace qor::fuzz {

/// Valid inputs to start from.
QByteArrayList seeds();

/// Hands one input to the code under test. A crash, a leak, a hang or a qFatal is a finding.
void run(const QByteArray &input);

} // namespace qor::fuzz
