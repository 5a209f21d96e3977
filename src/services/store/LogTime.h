#pragma once

#include <QString>

namespace qor {

/// The present moment as the log writes it, in English whatever the language: "Wed Dec 24 18:05:00 GMT+0100
/// 2025".
QString logTime();

} // namespace qor
