import QtQuick
import QtQuick.Layouts
import Qor.Components

// The choice of printer and its test prints. Its children are further PrinterTestButtons.
SettingsSection {
    id: section

    required property SettingsScreen settings
    property alias registerTestEnabled: registerTest.enabled
    default property alias moreTests: tests.data

    icon: "print"
    title: Lang.labels["settings_printer"]

    DropDown {
        objectName: "printers"
        Layout.fillWidth: true
        currentIndex: section.settings.printerIndex
        options: section.settings.printers
        prompt: Lang.labels["printer_choose"]
        onChosen: index => section.settings.choosePrinter(index)
    }

    // Two to a row where four would crowd their captions.
    GridLayout {
        id: tests

        columnSpacing: Theme.gapSmall
        columns: visibleChildren.length <= 3 || section.width >= 1000 ? visibleChildren.length : 2
        rowSpacing: Theme.gapSmall

        PrinterTestButton {
            id: registerTest

            objectName: "printerTest"
            text: Lang.labels["printer_test"]
            onTapped: section.settings.testRegisterPrinter()
        }

        PrinterTestButton {
            objectName: "printerTestsunmi"
            enabled: section.settings.sunmiChosen
            text: section.settings.sunmiCaption
            onTapped: section.settings.testOnDevicePrinter()
        }

        PrinterTestButton {
            objectName: "printerTestPax"
            enabled: section.settings.paxChosen
            text: section.settings.paxCaption
            onTapped: section.settings.testOnDevicePrinter()
        }
    }
}
