pragma ComponentBehavior: Bound
import QtQuick
import Qor.Components

// The buttons of an ArticleTiles model, spread evenly over the width.
GridView {
    id: grid

    property bool longPressEnabled: false
    // A tablet has room for larger buttons.
    property int tileWidth: Theme.tileWidth
    property int tileHeight: Theme.tileHeight
    property int textSize: Theme.textSmall
    readonly property int columns: Math.max(1, Math.floor(width / (tileWidth + Theme.gapSmall)))
    // How many buttons show without scrolling, the partly shown row included.
    readonly property int screenful: columns * Math.ceil(height / cellHeight)

    signal tapped(int row)
    signal longPressed(int row)

    boundsBehavior: Flickable.StopAtBounds
    cacheBuffer: 0
    // Each button lies at the foot of its cell, with its count in the gap above it.
    cellHeight: tileHeight + Theme.tileGap
    cellWidth: Math.max(tileWidth, Math.floor(width / columns / Theme.gridStep) * Theme.gridStep)
    clip: true
    currentIndex: -1
    keyNavigationEnabled: false

    Accessible.role: Accessible.List

    delegate: Item {
        id: cell

        required property int index
        required property string articleId
        required property string name
        required property color tint
        required property string hits
        required property bool blank

        width: grid.cellWidth
        height: grid.cellHeight
        visible: !blank

        ArticleSparkButton {
            objectName: "article:" + cell.articleId
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: grid.tileWidth
            height: grid.tileHeight
            borderColor: cell.tint
            hitsLabel: cell.hits
            longPressEnabled: grid.longPressEnabled
            text: cell.name
            textSize: grid.textSize
            onTapped: grid.tapped(cell.index)
            onLongPressed: grid.longPressed(cell.index)
        }
    }

    ScrollMark {
        id: mark

        objectName: "scrollMark"
        target: grid
        visible: grid.interactive && mark.overflows
    }
}
