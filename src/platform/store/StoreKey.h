#pragma once

#include "platform/Result.h"

#include <optional>

namespace qor {

/// The key of one encrypted store. Its id stands at the head of the store's file and names the entry in
/// the keyring, so each storage folder has a key of its own and keeps it when it is moved.
struct StoreKey {
    static constexpr qsizetype idSize = 16;

    QByteArray id;
    QByteArray secret;

    /// A new key, safely in the keyring; nothing when there is no keyring to be used.
    static Result<std::optional<StoreKey>> create();
    static Result<StoreKey> find(const QByteArray &id);
};

} // namespace qor
