#pragma once

#include <QString>

#include <stdexcept>

namespace qor::test {

/// Ends the shift at the first broken rule: whatever came after would only follow from it.
inline void require(bool holds, const QString &complaint)
{
    if (!holds)
        throw std::runtime_error(complaint.toStdString());
}

} // namespace qor::test
