/*
 * Checks what is built into the program: the descriptor with its version, the embedded pictures
 * and a sound. The picture names are read from the source headers themselves, so a picture added
 * there is covered without a change here.
 */
#include "services/library/SpareAssets.h"
#include "services/package/AppInfo.h"
#include "support/Paths.h"
#include "support/Testing.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>

namespace qor::test {
namespace {

TEST(Package, TheDescriptorCarriesTheProjectsVersion)
{
    EXPECT_EQ(describe(AppVars::getAppInfo()),
              R"({description: "QOR POS Virud", id: "zir.qor-pos.virud", version: ")" QOR_VERSION "\"}");
    EXPECT_FALSE(OperatingSystem::getAppInfo().has("id"));
}

TEST(Package, EveryPictureThatAssetEmbedderNamesCanBeDrawn)
{
    // Captures from the colon on, because QImage opens a resource as ":/name" and not as a qrc
    // address.
    const QRegularExpression picture(R"(qrc(:[^"]+\.svg))");
    for (const char *name : {"src/services/package/AssetEmbedder.h", "src/services/library/SpareAssets.h"}) {
        QFile header(sourcePath(name));
        ASSERT_TRUE(header.open(QIODevice::ReadOnly));
        for (const auto &match : picture.globalMatch(QString::fromUtf8(header.readAll())))
            EXPECT_FALSE(QImage(match.captured(1)).isNull()) << qPrintable(match.captured());
    }
    EXPECT_TRUE(AssetEmbedder::snd_update().startsWith("RIFF"));
}

} // namespace
} // namespace qor::test
