pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qor.Components

// A flag for each language; all but the chosen one are faded.
SettingsSection {
    id: section

    required property SettingsScreen settings

    icon: "translate"
    title: Lang.labels["settings_language"]

    RowLayout {
        spacing: Theme.gapSmall

        Repeater {
            model: [
                { code: "en", flag: "ico_lang_EN", name: "English" },
                { code: "sl", flag: "ico_lang_SI", name: "Slovenščina" },
                { code: "sr", flag: "ico_lang_RS", name: "Srpski" }
            ]

            ButtonBase {
                id: button

                required property var modelData
                readonly property bool chosen: section.settings.language === modelData.code

                objectName: modelData.code
                Layout.fillWidth: true
                borderColor: chosen ? Theme.accent : "transparent"
                faceColor: down ? Theme.pressed : chosen ? Theme.accentSoft : Theme.panel
                text: modelData.name
                onTapped: section.settings.chooseLanguage(modelData.code)

                Accessible.role: Accessible.RadioButton
                Accessible.checked: chosen

                Row {
                    anchors.centerIn: parent
                    spacing: 12

                    Picture {
                        objectName: "flag"
                        width: 60
                        height: Theme.iconSize
                        name: button.modelData.flag
                        opacity: button.chosen ? 1 : 0.25
                    }

                    Label {
                        height: Theme.iconSize
                        color: button.chosen ? Theme.text : Theme.textMuted
                        font.pixelSize: Theme.textSmall
                        text: button.text
                    }
                }
            }
        }
    }
}
