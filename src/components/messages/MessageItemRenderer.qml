import QtQuick
import Qor.Components

// One finished order: when, from where and for whom, and the first lines of what is ready.
StripedRow {
    id: row

    required property string time
    required property string app
    required property string user
    required property string descriptionHtml
    required property string spoken

    height: 128
    text: spoken

    Column {
        id: facts

        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 180

        Label {
            objectName: "timeLabel"
            width: parent.width
            color: Theme.info
            font.bold: true
            font.pixelSize: Theme.textLarge
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 17
            text: row.time
        }

        Label {
            objectName: "appLabel"
            width: parent.width
            color: Theme.textMuted
            font.pixelSize: Theme.textSmall
            text: row.app
        }

        Label {
            objectName: "userLabel"
            width: parent.width
            color: Theme.textMuted
            font.pixelSize: Theme.textSmall
            text: row.user
        }
    }

    HtmlTextLabel {
        objectName: "descriptionLabel"
        anchors { left: facts.right; right: parent.right; margins: Theme.gap; verticalCenter: parent.verticalCenter }
        color: Theme.text
        font.pixelSize: Theme.textBody
        htmlText: row.descriptionHtml
        maximumLineCount: 3
    }
}
