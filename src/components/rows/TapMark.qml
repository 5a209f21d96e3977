import QtQuick
import Qor.Components

// The plus or minus on a row, centred 45 below its top.
Picture {
    property int fromRight: 45

    x: parent.width - fromRight - width / 2
    y: 5
    width: 80
    height: 80
}
