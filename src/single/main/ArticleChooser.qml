pragma ComponentBehavior: Bound
import QtQuick
import Qor.Components
import Qor.Single

// The ways to an article: the two fixed choices and the search above, the groups beside their grid below.
Item {
    id: chooser

    required property MainView view
    readonly property GroupChoice choice: view.choice
    // A tablet gives the articles room for larger buttons.
    readonly property bool roomy: shelf.width > 1000

    Connections {
        target: chooser.choice

        function onChosen() { grid.positionViewAtBeginning(); }
        function onWasReset() { groups.positionViewAtBeginning(); }
    }

    ArticleGroupSparkButton {
        id: mostUsed

        objectName: "btn_most"
        width: Math.max(implicitWidth, oneLineWidth)
        borderColor: selected ? Theme.accent : Theme.line
        icon: "star"
        selected: chooser.choice.selected === GroupChoice.MostUsed
        text: Lang.titles["article_most_used"]
        onTapped: chooser.choice.chooseMostUsed()
    }

    ArticleGroupSparkButton {
        id: nicknames

        objectName: "btn_haha"
        x: Math.max(shelf.x, mostUsed.width + Theme.gap)
        width: Math.max(implicitWidth, oneLineWidth)
        borderColor: selected ? Theme.accent : Theme.line
        icon: "sentiment_very_satisfied"
        selected: chooser.choice.selected === GroupChoice.Nicknames
        text: Lang.buttons["nicknames.label"]
        onTapped: chooser.choice.chooseNicknames()
    }

    ActionButton {
        objectName: "btn_search"
        anchors { left: nicknames.right; right: parent.right; leftMargin: Theme.gap }
        height: Theme.tileHeight
        icon: "search"
        text: Lang.titles["article_search"]
        onTapped: chooser.view.search()
    }

    ScrollList {
        id: groups

        objectName: "place_group_btns"
        anchors { top: shelf.top; bottom: parent.bottom }
        width: Theme.tileWidth + Theme.gap
        model: chooser.choice.groups
        spacing: Theme.tileGap
        delegate: ArticleGroupSparkButton {
            required property int index
            required property string groupId
            required property string name
            required property color tint

            objectName: "group:" + groupId
            borderColor: tint
            selected: chooser.choice.selected === index
            text: name
            onTapped: chooser.choice.chooseGroup(index)
        }
    }

    Panel {
        id: shelf

        anchors { left: groups.right; right: parent.right; top: mostUsed.bottom; bottom: parent.bottom }
        anchors.topMargin: Theme.tileGap

        ArticleGrid {
            id: grid

            objectName: "place_article_btns"
            anchors { fill: parent; leftMargin: Theme.gapSmall; rightMargin: Theme.gapSmall; topMargin: Theme.gapTiny }
            longPressEnabled: true
            tileWidth: chooser.roomy ? Theme.tileWidthLarge : Theme.tileWidth
            tileHeight: chooser.roomy ? Theme.tileHeightLarge : Theme.tileHeight
            textSize: chooser.roomy ? Theme.textBody : Theme.textSmall
            model: chooser.choice.articles
            onTapped: row => chooser.view.addArticle(row)
            onLongPressed: row => chooser.view.addAndEditArticle(row)
        }

        EmptyState {
            objectName: "noArticles"
            anchors.fill: parent
            icon: "restaurant_menu"
            text: Lang.labels["no_articles_here"]
            visible: chooser.choice.articles.count === 0
        }
    }
}
