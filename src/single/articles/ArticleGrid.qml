pragma ComponentBehavior: Bound
import QtQuick
import Qor.Components

// The buttons of an ArticleTiles model, spread evenly over the width.
GridView {
    id: grid

    property bool longPressEnabled: false
    readonly property int columns: Math.max(1, Math.floor(width / (Theme.tileWidth + Theme.gapSmall)))
    // How many buttons fit without scrolling.
    readonly property int screenful: columns * Math.floor(height / cellHeight)

    signal tapped(int row)
    signal longPressed(int row)

    boundsBehavior: Flickable.StopAtBounds
    cacheBuffer: 0
    cellHeight: Theme.tileHeight + Theme.tileGap
    cellWidth: Math.max(Theme.tileWidth, Math.floor(width / columns))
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
            anchors.horizontalCenter: parent.horizontalCenter
            borderColor: cell.tint
            hitsLabel: cell.hits
            longPressEnabled: grid.longPressEnabled
            text: cell.name
            onTapped: grid.tapped(cell.index)
            onLongPressed: grid.longPressed(cell.index)
        }
    }

    ScrollMark { target: grid }
}
