import QtQuick
import Qor.Components
import Qor.Tabbed

// The ways to move the selected article off one side. The most used lies nearest to the other side.
Row {
    id: buttons

    required property SplitSide side
    required property bool toRight
    readonly property string arrow: toRight ? "gt" : "lt"
    readonly property real third: (width - 2 * spacing) / 3
    readonly property color tint: side.selectedRow < 0 ? Theme.textMuted : Theme.accent

    layoutDirection: toRight ? Qt.LeftToRight : Qt.RightToLeft
    spacing: Theme.gapSmall

    IconButton {
        objectName: "split_" + buttons.arrow + buttons.arrow
        width: buttons.third
        height: Theme.touchSize
        icon: buttons.toRight ? "last_page" : "first_page"
        iconColor: Theme.textMuted
        text: Lang.buttons["split_all.label"]
        onTapped: buttons.side.transferAll()
    }

    IconButton {
        objectName: "split_q" + buttons.arrow
        width: buttons.third
        height: Theme.touchSize
        icon: "dialpad"
        iconColor: buttons.tint
        text: Lang.buttons["split_some.label"]
        onTapped: buttons.side.TransferDialog()
    }

    IconButton {
        objectName: "split_" + buttons.arrow
        width: buttons.third
        height: Theme.touchSize
        icon: buttons.toRight ? "arrow_forward" : "arrow_back"
        iconColor: buttons.tint
        text: Lang.buttons["split_one.label"]
        onTapped: buttons.side.transferOne()
    }
}
