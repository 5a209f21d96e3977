#pragma once

#include "platform/Result.h"

#include <optional>

/// Bytes by key, kept in the storage folder across starts. Nothing is cached but the encryption key.
///
/// A new installation gets the encrypted store where there is a keyring and the configuration allows it,
/// else the fallback files, and stays with what it began on. A store that exists but cannot be read makes
/// every operation fail: it is never overwritten, and no empty one takes its place.
namespace qor::LocalStore {

enum class Kind { Encrypted, Fallback };

inline constexpr auto encryptedFile = "app.store";
inline constexpr auto fallbackFile = "app.data";
/// Where an installation on the fallback files keeps its id. It marks such an installation, as the other
/// fallback file does.
inline constexpr auto fallbackIdFile = "app.bytes";

/// Which of the two serves the storage folder; fails when that one cannot be read.
Result<Kind> kind();

/// Nothing for a key that was never written.
Result<std::optional<QByteArray>> read(const QString &key);

Status write(const QString &key, const QByteArray &bytes);

} // namespace qor::LocalStore
