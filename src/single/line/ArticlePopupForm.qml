pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qor.Components
import Qor.Single

PopupFrame {
    id: frame

    required property ArticlePopup popup

    component SectionButton: ArticleGroupSparkButton {
        required property int section

        Layout.fillWidth: true
        Layout.preferredHeight: 96
        borderColor: selected ? Theme.accent : Theme.line
        selected: frame.popup.section === section
        onTapped: frame.popup.showSection(section)
    }

    closeName: ""
    contentHeight: 1000
    icon: "edit"
    title: popup.heading
    titleName: "txt_article"

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        GridLayout {
            columnSpacing: Theme.gapSmall
            columns: 3
            rowSpacing: Theme.gapSmall

            SectionButton { objectName: "btn_basic"; section: ArticlePopup.Basic; icon: "tune"; text: Lang.labels["line_basic"] }
            SectionButton { objectName: "btn_comment"; section: ArticlePopup.Comments; icon: "chat"; text: Lang.labels["line_comments"] }
            SectionButton { objectName: "btn_modificator"; section: ArticlePopup.Modifier; icon: "alt_route"; text: Lang.labels["line_modifier"] }
            SectionButton { objectName: "btn_free_addons"; section: ArticlePopup.FreeAddons; icon: "playlist_add"; text: Lang.labels["line_free_addons"] }
            SectionButton { objectName: "btn_paid_addons"; section: ArticlePopup.PaidAddons; icon: "sell"; text: Lang.labels["line_paid_addons"] }
            SectionButton { objectName: "btn_walk"; section: ArticlePopup.Course; icon: "room_service"; text: Lang.textBoxes["walk"] }
        }

        LineSections {
            Layout.fillHeight: true
            Layout.fillWidth: true
            popup: frame.popup
        }

        TotalLine {
            Layout.fillWidth: true
            amount: frame.popup.total
            amountName: "txt_total"
        }

        RowLayout {
            spacing: Theme.gap

            ActionButton {
                objectName: "btn_cancel"
                Layout.fillWidth: true
                Layout.preferredWidth: 2
                icon: "close"
                text: Lang.buttons["cancel.label"]
                onTapped: frame.popup.back()
            }

            ActionButton {
                objectName: "btn_apply"
                Layout.fillWidth: true
                Layout.preferredWidth: 3
                icon: "check"
                primary: true
                text: Lang.buttons["order_changes_apply.label"]
                textSize: Theme.textLarge
                onTapped: frame.popup.apply()
            }
        }
    }
}
