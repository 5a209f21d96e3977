import QtQuick
import Qor.Components
import Qor.Single

SettingsPage {
    id: page

    required property Settings2View view

    backName: "btn_back"
    settings: view

    OptionsSection {
        id: options

        settings: page.view
        uncheckedColor: "#787878"

        OptionBox {
            objectName: "chk_graphical_tables"
            checked: page.view.graphicalTables
            text: "Upotrebi grafičke stolove"
            uncheckedColor: options.uncheckedColor
            onToggled: checked => page.view.setGraphicalTables(checked)
        }
    }

    PrinterSection {
        registerTestEnabled: page.view.registerTestEnabled
        settings: page.view

        PrinterTestButton {
            objectName: "printerTestSATURN1000"
            enabled: page.view.saturnChosen
            text: page.view.saturnCaption
            onTapped: page.view.testOnDevicePrinter()
        }
    }

    LanguageSection { settings: page.view }
}
