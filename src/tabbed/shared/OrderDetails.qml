import QtQuick
import Qor.Components
import Qor.Tabbed

// Whose order it is, on the order's own colour. Without anything to say it is a thin band of that colour.
Item {
    id: band

    required property orderHeading heading
    readonly property color ink: Theme.textOn(heading.color)

    height: details.visible ? details.height + 2 * Theme.gap : Theme.gap

    Column {
        id: details

        objectName: "order_details"
        x: Theme.gapLarge
        y: Theme.gap
        width: parent.width - 2 * x
        spacing: Theme.gapTiny
        visible: band.heading.shown

        Label {
            objectName: "inp"
            width: parent.width
            color: band.ink
            font.bold: true
            font.pixelSize: Theme.textTitle
            text: band.heading.name
            visible: text !== ""
        }

        Label {
            objectName: "detail"
            width: parent.width
            color: band.ink
            font.pixelSize: Theme.textSmall
            text: band.heading.detail
            visible: text !== ""
        }

        Label {
            objectName: "client"
            width: parent.width
            leftPadding: person.width + Theme.gapSmall
            color: band.ink
            font.weight: Font.Medium
            text: band.heading.client
            visible: text !== ""

            Icon {
                id: person

                color: band.ink
                name: "person"
                size: 30
            }
        }
    }
}
