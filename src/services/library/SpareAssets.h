#pragma once

#include <QUrl>

/// The packaged pictures that no screen shows, and the one sound.
namespace qor::AssetEmbedder {

inline const QUrl ico_online("qrc:/assets/library/ico_online.svg");
inline const QUrl ico_offline("qrc:/assets/library/ico_offline.svg");
inline const QUrl ico_haha("qrc:/assets/library/ico_haha.svg");
inline const QUrl ico_discount("qrc:/assets/library/ico_discount.svg");
inline const QUrl ico_checkmark("qrc:/assets/library/ico_checkmark.svg");
inline const QUrl ico_minus("qrc:/assets/library/ico_minus.svg");
inline const QUrl ico_msg("qrc:/assets/library/ico_msg.svg");
inline const QUrl ico_notifs("qrc:/assets/library/ico_notifs.svg");
inline const QUrl ico_pen("qrc:/assets/library/ico_pen.svg");
inline const QUrl ico_plus("qrc:/assets/library/ico_plus.svg");
inline const QUrl ico_search("qrc:/assets/library/ico_search.svg");
inline const QUrl ico_trash("qrc:/assets/library/ico_trash.svg");
inline const QUrl ico_delete_20x20("qrc:/assets/library/ico_delete_20x20.svg");

/// Two rising notes, as a WAV file: it plays without a decoder.
inline const QUrl mp3_update("qrc:/assets/library/update.wav");
/// The bytes of that sound, read at the first call.
const QByteArray &snd_update();

} // namespace qor::AssetEmbedder
