#pragma once

#include "platform/Result.h"

#include <QStringList>

#include <optional>

namespace qor {

struct CommandLine {
    bool help = false;
    bool version = false;
    QString storage; ///< Empty for the user's application data folder.
    std::optional<QString> config;
    std::optional<QString> install;
    std::optional<int> theme;

    /// The first argument is the program's name.
    static Result<CommandLine> parse(const QStringList &arguments);
    static QString usage();
};

} // namespace qor
