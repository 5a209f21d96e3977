import QtQuick
import Qor.Components
import Qor.Tabbed

// Seen only behind the camera application and the dialogs.
Page {
    required property CameraView view

    EmptyState {
        anchors.fill: parent
        icon: "photo_camera"
        text: Lang.labels["camera_waiting"]
    }
}
