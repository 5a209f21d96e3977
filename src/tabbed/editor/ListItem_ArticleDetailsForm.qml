import QtQuick
import QtQuick.Layouts
import Qor.Components
import Qor.Tabbed

Page {
    id: page

    required property ListItem_ArticleDetails view

    onViewChanged: {
        comments.showFromTop();
        courses.showFromTop();
    }

    HeaderBar {
        id: header

        width: parent.width
        backName: "btn_back"
        backText: Lang.buttons["order_back.label"]
        title: Lang.titles["article_edit"]
        onBack: page.view.back()

        ToolButton {
            objectName: "btn_camera"
            icon: "photo_camera"
            text: Lang.buttons["take_photo.label"]
            onTapped: page.view.takePhoto()
        }
    }

    ColumnLayout {
        anchors { top: header.bottom; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; margins: Theme.gap }
        width: Math.min(parent.width - 2 * Theme.gap, Theme.readingWidth)
        spacing: Theme.gap

        Label {
            objectName: "art"
            Layout.fillWidth: true
            font.bold: true
            font.pixelSize: Theme.textTitle
            leftPadding: Theme.gapTiny
            maximumLineCount: 2
            text: page.view.article
            wrapMode: Text.Wrap
        }

        EditorAmounts { view: page.view }

        RowLayout {
            spacing: Theme.gap

            EditorChoices {
                id: comments

                Layout.preferredWidth: 3
                caption: Lang.labels["line_comments"]
                choices: page.view.comments
                listName: "zirList"
                several: true
                summary: page.view.commentLabel
                summaryName: "kom"
                onPicked: row => page.view.pickComment(row)
            }

            EditorChoices {
                id: courses

                Layout.preferredWidth: 2
                caption: Lang.textBoxes["walk"]
                choices: page.view.courses
                emptyText: Lang.labels["line_courses_none"]
                listName: "wakList"
                summary: page.view.courseLabel
                summaryName: "wak"
                onPicked: row => page.view.pickCourse(row)
            }
        }

        TotalLine {
            Layout.fillWidth: true
            amount: page.view.total
            amountName: "total"
        }

        ActionButton {
            objectName: "add"
            Layout.fillWidth: true
            icon: "check"
            primary: true
            text: Lang.buttons["order_changes_apply.label"]
            textSize: Theme.textLarge
            onTapped: page.view.apply()
        }
    }
}
