import QtQuick
import QtQuick.Layouts
import Qor.Components
import Qor.Single

// The line popup's comment section. The field is on top, where the on-screen keyboard leaves it in view.
ColumnLayout {
    id: section

    required property LineLists lists

    spacing: Theme.gapSmall

    RowLayout {
        spacing: Theme.gapSmall

        TextField {
            objectName: "inp_comment"
            Layout.fillWidth: true
            error: section.lists.commentError
            icon: "edit"
            keyboard: Qt.ImhNone
            prompt: Lang.labels["line_comment_prompt"]
            text: section.lists.typedComment
            textSize: Theme.textBody
            onEdited: text => section.lists.typedComment = text
            onAccepted: {
                dropFocus();
                section.lists.enterComment();
            }
        }

        ToolButton {
            objectName: "clearButton"
            Layout.alignment: Qt.AlignTop
            icon: "backspace"
            text: Lang.buttons["comment_clear.label"]
            onTapped: section.lists.clearComment()
        }
    }

    Label {
        objectName: "txt_comments"
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.gapHuge
        color: Theme.accent
        elide: Text.ElideLeft
        font.italic: true
        leftPadding: Theme.gapSmall
        text: section.lists.lineComments
    }

    Item {
        Layout.fillHeight: true
        Layout.fillWidth: true

        SelectionList {
            objectName: "list_comments"
            delegate: CommentItemRenderer {}
            emptyIcon: "chat"
            emptyText: Lang.labels["line_comments_none"]
            selection: section.lists.comments
        }
    }
}
