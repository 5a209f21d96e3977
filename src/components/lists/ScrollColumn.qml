import QtQuick
import QtQuick.Layouts
import Qor.Components

// A form that scrolls when it is too long. Its children stand in a ColumnLayout, centred on a wide screen.
Flickable {
    id: flickable

    property int padding: Theme.gapLarge
    property alias spacing: column.spacing
    default property alias content: column.data

    implicitHeight: contentHeight
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    contentHeight: column.height + 2 * padding

    ColumnLayout {
        id: column

        x: (flickable.width - width) / 2
        y: flickable.padding
        width: Math.min(flickable.width - 2 * flickable.padding, Theme.readingWidth)
        spacing: Theme.gap
    }

    ScrollMark { target: flickable }
}
