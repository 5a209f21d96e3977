import QtQuick
import Qor.Components

// A raised surface that groups what belongs together.
Rectangle {
    color: Theme.panel
    radius: Theme.radius
}
