import Qor.Components

// A modifier in a SelectionList.
SelectionRow {
    required property string name

    labelName: "article_name"
    text: name
}
