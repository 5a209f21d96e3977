/*
 * Reads the packaged sound once and keeps its bytes; QResource wants a ":" path, not a "qrc:" URL.
 */
#include "services/library/SpareAssets.h"

#include <QResource>

namespace qor {

const QByteArray &AssetEmbedder::snd_update()
{
    static const QByteArray sound = QResource(':' + mp3_update.path()).uncompressedData();
    return sound;
}

} // namespace qor
