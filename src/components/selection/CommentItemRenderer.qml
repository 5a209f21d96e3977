import Qor.Components

// A predefined comment in a SelectionList.
SelectionRow {
    required property string comment

    labelName: "article_comment"
    text: comment
}
