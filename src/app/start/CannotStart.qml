import QtQuick
import QtQuick.Layouts
import Qor.Components

// The whole window of a terminal that cannot start: why, and a way to close it.
Rectangle {
    id: page

    required property string title
    required property string text

    signal closeTapped

    objectName: "CannotStart"
    anchors.fill: parent
    color: Theme.ground

    ColumnLayout {
        anchors { fill: parent; margins: Theme.gapLarge }
        spacing: Theme.gapLarge

        Item { Layout.fillHeight: true }

        Picture {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 160
            Layout.preferredHeight: 160
            name: "ico_logo"
        }

        StartNotice {
            objectName: "obstacle"
            Layout.fillWidth: true
            icon: "folder_off"
            text: page.text
            title: page.title
        }

        Item { Layout.fillHeight: true }

        ActionButton {
            objectName: "btn_close"
            Layout.fillWidth: true
            icon: "close"
            text: Lang.buttons["close.label"]
            onTapped: page.closeTapped()
        }
    }
}
