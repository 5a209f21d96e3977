#pragma once

#include "components/navigation/View.h"

namespace qor {

class MessageBox;
struct CameraResult;

/// Runs one capture each time it is shown, and hands the picture to CameraImageView. When that screen pops
/// with a result, it has given up, and this one leaves too.
class CameraView : public qor::View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes it.")

public:
    explicit CameraView(QORRodod &app);

private:
    void activate() override;
    void finishCapture(const CameraResult &result);
    void load(const QString &path);
    void leaveAfter(MessageBox &box);

    bool m_asynchronous = false;
};

} // namespace qor
