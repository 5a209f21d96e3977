pragma Singleton
import QtQuick

// What every item may know about the window that it is in. StageItem fills it in.
QtObject {
    // Screen pixels to one design pixel.
    property real scale: 1
    // False where transitions and fades are to be instant.
    property bool animated: true
    property Item modalLayer
    // The open modal layers; the last lies on top and has the keyboard.
    property var modals: []
    readonly property Item topModal: modals.length > 0 ? modals[modals.length - 1] : null

    // Qt.callLater, which qmllint does not know to be a function.
    function later(action: var) {
        Qt.callLater(action); // qmllint disable
    }

    function raise(modal: Item) {
        modal.z = topModal ? topModal.z + 1 : 0;
        modals = modals.filter(other => other !== modal).concat([modal]);
    }

    function drop(modal: Item) {
        if (modals.includes(modal))
            modals = modals.filter(other => other !== modal);
    }
}
