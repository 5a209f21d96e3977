import Qor.Components

// A course in a SelectionList.
SelectionRow {
    required property string course

    labelName: "walk_name"
    text: course
}
