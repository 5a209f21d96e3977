import QtQuick
import Qor.Components
import Qor.Tabbed

// Leads to the order screen while the current order has lines.
ActionButton {
    required property OrderButtonState summary
    readonly property string styleName: summary.styleName

    objectName: "btn_order"
    captionColor: Theme.textOn(summary.color)
    enabled: summary.hasLines
    faceColor: down ? Theme.mix(summary.color, "white", 0.4) : summary.color
    icon: styleName === "order_new" ? "receipt_long" : "table_restaurant"
    primary: true
    text: summary.label
    visible: summary.hasLines
}
