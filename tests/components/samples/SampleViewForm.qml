import QtQuick
import Qor.Components

Page {
    id: page

    required property var view

    Column {
        spacing: Theme.gap

        Label { objectName: "depth"; text: page.view.depth }
        TextField { objectName: "field"; focus: true }

        Repeater {
            model: ["slide", "flip", "refuse", "home", "ask", "finish"]

            ActionButton {
                required property string modelData

                objectName: modelData
                text: modelData
                onTapped: page.view[modelData]()
            }
        }
    }
}
