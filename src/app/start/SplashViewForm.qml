import QtQuick
import QtQuick.Layouts
import Qor.App
import Qor.Components

Page {
    id: page

    required property SplashView view
    readonly property bool canStart: view.obstacleTitle === ""

    component Line: Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }

    Label {
        objectName: "title"
        width: parent.width
        height: 70
        color: Theme.textMuted
        font.pixelSize: Theme.textSmall
        horizontalAlignment: Text.AlignHCenter
        text: Lang.titles["connection"]
        visible: page.canStart
    }

    // At the top, clear of a dialog, which covers the middle of the window.
    ColumnLayout {
        anchors { top: parent.top; topMargin: 110; horizontalCenter: parent.horizontalCenter }
        width: 624
        spacing: Theme.gapLarge

        Line { objectName: "app"; font.bold: true; font.pixelSize: 64; text: "QOR Virud" }
        Line { objectName: "company"; color: Theme.textMuted; font.pixelSize: Theme.textLarge; text: page.view.state.company }
    }

    // Where the launch picture has it, so that it stays in its place when the start screen takes over.
    Picture {
        id: logo

        objectName: "logo"
        anchors.centerIn: parent
        width: Theme.logoSize
        height: Theme.logoSize
        name: "ico_logo"
    }

    ColumnLayout {
        anchors { top: logo.bottom; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        anchors { topMargin: Theme.gapHuge; bottomMargin: 64 }
        width: 624
        spacing: Theme.gapLarge

        StartNotice {
            objectName: "obstacle"
            Layout.fillWidth: true
            icon: "build"
            text: page.view.obstacleText
            title: page.view.obstacleTitle
            visible: !page.canStart
        }

        ColumnLayout {
            objectName: "loading"
            spacing: Theme.gap
            visible: page.canStart

            // The ring turns only while the register is awaited; the tick stands in its place.
            Item {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: busy.implicitWidth
                implicitHeight: busy.implicitHeight

                BusyIndicator { id: busy; objectName: "busy"; visible: page.view.state.busy }
                Icon {
                    objectName: "ready"
                    anchors.centerIn: parent
                    color: Theme.accent
                    name: "check_circle"
                    size: busy.implicitWidth
                    visible: !page.view.state.busy
                }
            }

            Line { objectName: "progress"; text: page.view.state.progress }
        }

        StartNotice {
            objectName: "connection_error"
            Layout.fillWidth: true
            icon: page.view.state.failureIcon
            text: page.view.state.failureText
            visible: page.view.state.failed
        }

        Item { Layout.fillHeight: true }

        ColumnLayout {
            objectName: "loaded"
            Layout.topMargin: Theme.gapLarge
            visible: page.canStart && !page.view.connecting

            Line {
                objectName: "connection_help"
                color: Theme.textMuted
                font.pixelSize: Theme.textSmall
                text: Lang.textBoxes["connection_help"]
            }
        }

        // Discovery finds the register, so the way to connect by hand is kept out of sight.
        TextField {
            id: ip

            objectName: "ip"
            Layout.fillWidth: true
            enabled: false
            keyboard: Qt.ImhUrlCharactersOnly
            prompt: Lang.inputBoxes["inp_serverIP"]
            text: page.view.state.ip
            visible: false
            onAccepted: dropFocus()
        }

        ActionButton {
            objectName: "sync"
            Layout.fillWidth: true
            enabled: false
            text: page.view.connecting ? Lang.buttons["connecting.label"] : Lang.buttons["connect.label"]
            visible: false
            onTapped: page.view.state.connectTo(ip.text)
        }
    }
}
