pragma ComponentBehavior: Bound
import QtQuick
import Qor.Components
import Qor.Tabbed

// The groups, and beside them the articles of the chosen group or of the search.
Rectangle {
    id: lists

    required property ArticlePicker picker

    signal groupTapped
    signal articleTapped(int row)

    color: Theme.paperPressed

    ScrollList {
        id: groups

        objectName: "grpList"
        width: Math.min(Math.round(parent.width * 0.37), 420)
        height: parent.height
        model: lists.picker.groups
        delegate: GroupItemRenderer {
            required property int index
            required property string groupId

            objectName: "group:" + groupId
            selected: index === lists.picker.selectedGroup
            onTapped: {
                lists.picker.selectGroup(index);
                lists.groupTapped();
            }
        }

        Accessible.name: Lang.labels["groups"]
    }

    ScrollList {
        id: articles

        objectName: "artList"
        anchors { left: groups.right; leftMargin: Theme.gapTiny; right: parent.right }
        height: parent.height
        model: lists.picker.articles
        delegate: MiniArticleItemRenderer {
            required property int index
            required property string articleId

            objectName: "article:" + articleId
            // Room for the scroll bar beside the plus marks.
            width: articles.width - 12
            onTapped: lists.articleTapped(index)
        }

        Accessible.name: Lang.labels["articles"]
    }

    MoreBelow { target: groups }

    MoreBelow { target: articles }

    EmptyState {
        objectName: "noArticles"
        anchors.fill: articles
        icon: "search_off"
        light: true
        text: Lang.labels["no_articles_to_show"]
        visible: articles.count === 0
    }

    Connections {
        target: lists.picker

        function onFilterChanged() { articles.positionViewAtBeginning(); }
    }
}
