pragma ComponentBehavior: Bound
import QtQuick
import Qor.Components
import Qor.Single

// The six sections of the line popup. Only the one that is shown exists.
Item {
    id: sections

    required property ArticlePopup popup

    // A Repeater stands in for a Loader, which in Qt 6.4 cannot make a bound component.
    component Section: Item {
        id: holder

        required property int section
        property alias content: maker.delegate

        anchors.fill: parent
        visible: sections.popup.section === section

        Repeater {
            id: maker

            model: sections.popup.section === holder.section ? 1 : 0
            onItemAdded: (index, item) => item.anchors.fill = holder
        }
    }

    Section {
        objectName: "cnt_basic"
        section: ArticlePopup.Basic
        content: LineAmounts { popup: sections.popup }
    }

    Section {
        objectName: "cnt_comment"
        section: ArticlePopup.Comments
        content: LineComments { lists: sections.popup.lists }
    }

    Section {
        objectName: "cnt_modificator"
        section: ArticlePopup.Modifier
        content: SelectionList {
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
        content: SelectionList {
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
        content: SelectionList {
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
        content: SelectionList {
            objectName: "list_walks"
            delegate: WalksItemRenderer {}
            emptyIcon: "room_service"
            emptyText: Lang.labels["line_courses_none"]
            selection: sections.popup.lists.courses
        }
    }
}
