import QtQuick
import Qor.Components

// A dark list of StripedRows with one selected, whose scroll bar never hides. The screen owns the selection.
ScrollList {
    property int selectedRow: -1

    signal rowTapped(int row)

    markAlwaysOn: true
    spacing: 2
}
