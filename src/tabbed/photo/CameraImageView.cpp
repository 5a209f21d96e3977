/*
 * Cuts the framed square out of a scaled picture, stores it, and puts it in CameraImageDone before
 * going back to the first view.
 */
#include "tabbed/photo/CameraImageView.h"

#include "model/pictures/Crop.h"
#include "services/dialogs/MessageBox.h"
#include "shell/QORRodod.h"
#include "tabbed/photo/ArticlePhoto.h"
#include "tabbed/photo/CameraError.h"

namespace qor {
namespace {

constexpr QSize ShortestSides{448, 448};
constexpr QSize LongestSides{4096, 4096};

} // namespace

CameraImageView::CameraImageView(QORRodod &app, QImage picture)
    : View(app)
    , m_picture(std::move(picture))
{
}

QSize CameraImageView::shownSize(const QSize &original)
{
    if (original.isEmpty())
        return {};
    // A 4000x3000 picture becomes 597x448. At 5000x500 this gives 4480x448, which is too long, so
    // the picture is fitted to 4096x409 instead.
    const QSize size = original.scaled(ShortestSides, Qt::KeepAspectRatioByExpanding);
    return size.boundedTo(LongestSides) == size ? size : original.scaled(LongestSides, Qt::KeepAspectRatio);
}

void CameraImageView::activate()
{
    logShown();
    m_app.ToggleTabs(this, false);
}

void CameraImageView::save(double x, double y)
{
    if (isCut())
        return;
    m_square = AppFunctions::CropImage(qRound(x), qRound(y), side(), side(), m_picture);
    emit squareCut();

    // The false tells the CameraView underneath to leave too, instead of starting the camera
    // again.
    if (const Status stored = storeArticlePhoto(m_square); !stored)
        return keep(reportCameraError(stored.error()).onOk([this] { pop(Transition::None, false); }));
    m_app.CameraImageDone = m_square;
    popToFirst();
}

} // namespace qor
