#pragma once

#include <QUrl>

/// The pictures that travel inside the program.
namespace qor::AssetEmbedder {

inline const QUrl ico_logo("qrc:/assets/ico_logo.svg");

inline const QUrl ico_lang_EN("qrc:/assets/ico_lang_EN.svg");
inline const QUrl ico_lang_SI("qrc:/assets/ico_lang_SI.svg");
inline const QUrl ico_lang_RS("qrc:/assets/ico_lang_RS.svg");
inline const QUrl ico_lang_HU("qrc:/assets/ico_lang_HU.svg");

// The own-orders and merge toggles, off and on.
inline const QUrl ico_users("qrc:/assets/ico_users.svg");
inline const QUrl ico_users_ok("qrc:/assets/ico_users_ok.svg");
inline const QUrl ico_merge("qrc:/assets/ico_merge.svg");
inline const QUrl ico_merge_ok("qrc:/assets/ico_merge_ok.svg");

} // namespace qor::AssetEmbedder
