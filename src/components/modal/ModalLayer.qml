import QtQuick
import Qor.Components

// Covers the whole window, wherever it is declared, and takes every tap and key while it is shown.
// The one shown last lies on top.
FocusScope {
    id: modal

    property bool shown: true
    readonly property bool onTop: Stage.topModal === modal

    signal backdropTapped
    // The back key.
    signal backPressed

    function restack() {
        if (shown)
            Stage.raise(modal);
        else
            Stage.drop(modal);
    }

    function holdKeyboard() {
        if (onTop)
            forceActiveFocus();
    }

    parent: Stage.modalLayer
    anchors.fill: parent
    visible: shown
    onShownChanged: restack()
    onOnTopChanged: holdKeyboard()
    // A screen that is built underneath may ask for the keyboard; it gets it when this layer has gone.
    onActiveFocusChanged: if (!activeFocus) Stage.later(holdKeyboard)
    Component.onCompleted: restack()
    Component.onDestruction: Stage.drop(modal)

    Keys.onPressed: event => {
        event.accepted = true;
        if (event.key === Qt.Key_Escape || event.key === Qt.Key_Back)
            backPressed();
    }

    // Only the backdrop fades in. What lies on it shows whole at once: drawn translucent, every frame of the
    // fade would repaint the screen beneath it as well.
    Rectangle {
        anchors.fill: parent
        color: Theme.backdrop

        NumberAnimation on opacity {
            from: 0.3
            to: 1
            alwaysRunToEnd: true
            duration: Theme.fadeDuration
            running: modal.shown && Stage.animated
        }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onClicked: modal.backdropTapped()
        onWheel: wheel => wheel.accepted = true
    }
}
