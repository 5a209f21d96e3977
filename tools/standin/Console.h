#pragma once

#include <QString>

#include <functional>

namespace qor::standin {

/// Takes the text that a stand-in shows: a ticket, a receipt or a notice. Without one it is silent.
using Console = std::function<void(const QString &text)>;

} // namespace qor::standin
