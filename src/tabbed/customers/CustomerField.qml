import QtQuick
import QtQuick.Layouts
import Qor.Components
import Qor.Tabbed

// One input of the customer form; its objectName names the field.
TextField {
    required property ClientAddNew view

    Layout.fillWidth: true
    caption: prompt
    text: view.fields[objectName] ?? ""
    onAccepted: dropFocus()
    onEdited: text => view.edit(objectName, text)
    onEditingFinished: view.leave(objectName)
}
