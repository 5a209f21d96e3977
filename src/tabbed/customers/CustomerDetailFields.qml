import QtQuick
import QtQuick.Layouts
import Qor.Components
import Qor.Tabbed

// What the customer form holds besides the tax number.
ColumnLayout {
    id: details

    required property ClientAddNew view

    spacing: Theme.gap

    CustomerField {
        objectName: "firm"
        prompt: Lang.inputBoxes["inp_firm"]
        view: details.view
    }

    CustomerField {
        objectName: "address"
        prompt: Lang.inputBoxes["inp_address"]
        view: details.view
    }

    RowLayout {
        spacing: Theme.gap

        CustomerField {
            objectName: "postnum"
            Layout.fillWidth: false
            Layout.preferredWidth: 290
            keyboard: Qt.ImhPreferNumbers | Qt.ImhNoPredictiveText
            prompt: Lang.inputBoxes["inp_postnum"]
            view: details.view
        }

        CustomerField {
            objectName: "postname"
            prompt: Lang.inputBoxes["inp_postname"]
            view: details.view
        }
    }

    CustomerField {
        objectName: "discount"
        icon: "percent"
        keyboard: Qt.ImhFormattedNumbersOnly
        prompt: Lang.inputBoxes["inp_discount"]
        view: details.view
    }

    RowLayout {
        spacing: Theme.gap

        CheckBox {
            objectName: "tax_commited"
            Layout.fillWidth: true
            checked: details.view.taxCommitted
            text: Lang.checkBoxes["chk_taxcommited.label"]
            onToggled: checked => details.view.setTaxCommitted(checked)
        }

        CheckBox {
            objectName: "foreign"
            Layout.fillWidth: true
            checked: details.view.foreign
            text: Lang.checkBoxes["chk_foreign.label"]
            onToggled: checked => details.view.setForeign(checked)
        }
    }
}
