pragma ComponentBehavior: Bound
import QtQuick
import Qor.Components
import Qor.Single

// The row of places above the tables: "all" stays put, the register's places scroll beside it.
Item {
    id: bar

    required property TablesPopup view

    implicitHeight: all.height + 2 * Theme.gapTiny

    ArticleGroupSparkButton {
        id: all

        objectName: "btn_all"
        width: 128
        icon: "list"
        selected: bar.view.placeId === -1
        text: Lang.buttons["all_places.label"]
        onTapped: bar.view.choosePlace(-1)
    }

    Flickable {
        objectName: "places_buttons_scroller"
        anchors { fill: parent; leftMargin: all.width + Theme.gapSmall; topMargin: -1 }
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        contentWidth: places.width + 1

        Row {
            id: places

            objectName: "container_places"
            y: 1
            spacing: Theme.gapSmall

            Repeater {
                model: bar.view.places

                ArticleGroupSparkButton {
                    id: place

                    required property double placeId
                    required property string name
                    required property color tint

                    objectName: "place:" + placeId
                    width: 128
                    borderColor: tint
                    selected: bar.view.placeId === placeId
                    text: name
                    textSize: Theme.textBody
                    onTapped: bar.view.choosePlace(placeId)

                    Rectangle {
                        y: place.height + Theme.gapTiny
                        width: place.width
                        height: 4
                        color: place.tint
                        radius: 2
                    }
                }
            }
        }
    }
}
