import QtQuick
import Qor.Components

// What one side of a split bill owes, and the button that pays it.
Column {
    id: payment

    required property string sideName
    required property string total
    required property string caption

    signal tapped

    Label {
        objectName: "total_" + payment.sideName
        width: parent.width
        height: Theme.touchSize
        font.bold: true
        font.pixelSize: Theme.textTotal
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignHCenter
        text: payment.total
    }

    ActionButton {
        objectName: "pay_" + payment.sideName
        width: parent.width
        height: 96
        primary: true
        text: payment.caption
        textSize: Theme.textLarge
        onTapped: payment.tapped()
    }
}
