import QtQuick
import QtQuick.Layouts
import Qor.Components
import Qor.Tabbed

Page {
    id: page

    required property ClientAddNew view

    HeaderBar {
        id: header

        width: parent.width
        backName: "btn_back"
        backText: Lang.buttons["customer_back.label"]
        title: Lang.titles["client_add"]
        onBack: page.view.back()
    }

    ScrollColumn {
        anchors { top: header.bottom; bottom: apply.top; bottomMargin: Theme.gap }
        width: parent.width
        enabled: !page.view.storing
        padding: Theme.gap

        RowLayout {
            spacing: Theme.gap

            CustomerField {
                objectName: "taxnum"
                focus: true
                keyboard: Qt.ImhPreferNumbers | Qt.ImhNoPredictiveText
                prompt: Lang.inputBoxes["inp_taxnum"]
                view: page.view
                onTapped: page.view.touchTaxNumber()
            }

            ActionButton {
                objectName: "search"
                Layout.alignment: Qt.AlignBottom
                Layout.minimumWidth: 220
                enabled: page.view.canSearch
                icon: "search"
                primary: !page.view.canApply
                text: Lang.buttons["customer_search.label"]
                onTapped: page.view.search()
            }
        }

        CustomerProgress {
            Layout.fillWidth: true
            view: page.view
        }

        CustomerDetailFields { view: page.view }
    }

    ActionButton {
        id: apply

        objectName: "apply"
        anchors { bottom: parent.bottom; bottomMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        width: Math.min(parent.width - 2 * Theme.gap, Theme.readingWidth)
        enabled: page.view.mayApply
        icon: "check"
        primary: true
        text: Lang.buttons["customer_apply.label"]
        onTapped: page.view.apply()
    }
}
