import Qor.Components

// A free add-on in a SelectionList.
SelectionRow {
    required property string name

    labelName: "article_name"
    text: name
}
