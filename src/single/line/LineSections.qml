pragma ComponentBehavior: Bound
import QtQuick
import Qor.Components
import Qor.Single

// The six sections of the line popup. Only the one that is shown exists.
Item {
    id: sections

    required property ArticlePopup popup

    component Section: Loader {
        required property int section

        anchors.fill: parent
        active: sections.popup.section === section
        visible: active
    }

    Section {
        objectName: "cnt_basic"
        section: ArticlePopup.Basic
        sourceComponent: LineAmounts { popup: sections.popup }
    }

    Section {
        objectName: "cnt_comment"
        section: ArticlePopup.Comments
        sourceComponent: LineComments { lists: sections.popup.lists }
    }

    Section {
        objectName: "cnt_modificator"
        section: ArticlePopup.Modifier
        sourceComponent: SelectionList {
            objectName: "list_mods"
            delegate: ModificatorItemRenderer {}
            emptyIcon: "alt_route"
            emptyText: Lang.labels["line_modifiers_none"]
            selection: sections.popup.lists.modifiers
        }
    }

    Section {
        objectName: "cnt_free_addons"
        section: ArticlePopup.FreeAddons
        sourceComponent: SelectionList {
            objectName: "list_free_addons"
            delegate: FreeAddonItemRenderer {}
            emptyIcon: "playlist_add"
            emptyText: Lang.labels["line_free_addons_none"]
            selection: sections.popup.lists.freeAddons
        }
    }

    Section {
        objectName: "cnt_paid_addons"
        section: ArticlePopup.PaidAddons
        sourceComponent: SelectionList {
            objectName: "list_paid_addons"
            delegate: PaidAddonItemRenderer {}
            emptyIcon: "sell"
            emptyText: Lang.labels["line_paid_addons_none"]
            selection: sections.popup.lists.paidAddons
        }
    }

    Section {
        objectName: "cnt_walk"
        section: ArticlePopup.Course
        sourceComponent: SelectionList {
            objectName: "list_walks"
            delegate: WalksItemRenderer {}
            emptyIcon: "room_service"
            emptyText: Lang.labels["line_courses_none"]
            selection: sections.popup.lists.courses
        }
    }
}
