import QtQuick
import Qor.Components
import Qor.Tabbed

Page {
    id: page

    required property CameraImageView view

    HeaderBar {
        id: header

        width: parent.width
        backName: "back"
        backText: Lang.buttons["order_back.label"]
        subtitle: Lang.labels["photo_drag"]
        title: Lang.titles["article_photo"]
        titleName: "mytitle"
        onBack: page.view.back()
    }

    Item {
        anchors { top: header.bottom; bottom: save.top; bottomMargin: Theme.gap }
        width: parent.width
        clip: true

        PhotoFrame {
            id: frame

            anchors.centerIn: parent
            picture: page.view.picture
            reach: Math.max(parent.width, parent.height) / 2
            side: page.view.side
            visible: !page.view.cut
        }

        Bitmap {
            objectName: "newimage"
            anchors.centerIn: parent
            image: page.view.square
            visible: page.view.cut
        }
    }

    ActionButton {
        id: save

        objectName: "save"
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; margins: Theme.gap }
        width: Math.min(parent.width - 2 * Theme.gap, Theme.readingWidth)
        icon: "save"
        primary: true
        text: Lang.buttons["save.label"]
        textSize: Theme.textLarge
        onTapped: page.view.save(frame.corner.x, frame.corner.y)
    }
}
