pragma ComponentBehavior: Bound
import QtQuick
import Qor.Components

// A floor plan with a button on each table. It is as high as the room it is given, and scrolls sideways.
Item {
    id: container

    required property FloorPlan plan
    readonly property real zoom: plan.zoom

    signal tableTapped(int index)

    Binding {
        container.plan.roomHeight: container.height
    }

    Flickable {
        id: scroller

        objectName: "imageScroller"
        anchors.fill: parent
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        contentWidth: Math.max(width, content.width)
        contentHeight: Math.floor(content.height)
        flickableDirection: Flickable.AutoFlickIfNeeded

        Item {
            id: content

            objectName: "imageContainer"
            x: Math.max(0, Math.round((scroller.width - width) / 2))
            width: container.plan.extent.width * container.zoom
            height: container.plan.extent.height * container.zoom

            PlanImage {
                objectName: "imageDisplay"
                width: container.plan.pictureSize.width * container.zoom
                height: container.plan.pictureSize.height * container.zoom
                image: container.plan.image // qmllint disable
            }

            Item {
                objectName: "positionDisplay"
                anchors.fill: parent

                Repeater {
                    model: container.plan.tables

                    PositionButton {
                        required property int index
                        required property double positionId
                        required property rect area
                        required title
                        required namePlace
                        required price
                        required caption
                        required is_selected
                        required statusColor
                        required statusColorAlpha

                        objectName: "table:" + positionId
                        x: area.x * container.zoom
                        y: area.y * container.zoom
                        width: area.width * container.zoom
                        height: area.height * container.zoom
                        onTapped: container.tableTapped(index)
                    }
                }
            }
        }
    }
}
