#pragma once

#include "platform/events/Subscription.h"

#include <QStringList>

#include <optional>

namespace qor {

struct FileRequest {
    enum class Kind { File, Folder };

    Kind kind = Kind::File;
    QString title; ///< When empty, the chooser's own.
    QString startFolder; ///< When empty, the chooser's own.
    QStringList nameFilters; ///< Such as "Pictures (*.jpg *.png)"; none shows every file.
};

/// The dialog that picks a file or a folder. The layer that has the window supplies it.
class FileChooser {
public:
    /// Gets the local path, or nothing when the user cancels.
    using Handler = std::function<void(const std::optional<QString> &path)>;

    virtual ~FileChooser() = default;

    /// Calls the handler once, unless the subscription has ended by then.
    virtual Subscription choose(const FileRequest &request, Handler handler) = 0;
};

} // namespace qor
