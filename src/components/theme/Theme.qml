pragma Singleton
import QtQuick

// Every colour, distance and type size. Sizes are design pixels of a 720 x 1280 screen.
QtObject {
    // Surfaces, from the back to the front.
    readonly property color ground: "#0C0F14"
    readonly property color panel: "#161B23"
    readonly property color raised: "#232A36"
    readonly property color pressed: "#394354"
    readonly property color line: "#323B4A"
    // Neighbouring rows of a dark list.
    readonly property color stripeDark: "#000000"
    readonly property color stripeLight: "#222222"
    readonly property color backdrop: "#BF000000"

    readonly property color text: "#F1F4F8"
    readonly property color textMuted: "#A4B0C0"
    readonly property color textDisabled: "#AAAAAA"
    readonly property color textPressed: "#FFFFFE"

    // The one accent marks the next step and what is chosen.
    readonly property color accent: "#3DDCB4"
    readonly property color accentPressed: "#9AF0DA"
    readonly property color accentSoft: "#143A35"
    readonly property color accentText: "#04211A"
    readonly property color danger: "#FF8A80"
    readonly property color dangerSoft: "#3D1D20"
    readonly property color warning: "#FFC857"
    readonly property color info: "#87CEEB"

    // Light lists, whose rows have dark text.
    readonly property color paper: "#F4F6F9"
    readonly property color paperRaised: "#FFFFFF"
    readonly property color paperPressed: "#D9E0E9"
    readonly property color paperSelected: "#CDF3E8"
    readonly property color paperLine: "#D5DBE4"
    readonly property color ink: "#12171F"
    readonly property color inkMuted: "#515D6E"
    readonly property color inkAccent: "#086B55"
    readonly property color inkDanger: "#B3261E"

    readonly property int gapTiny: 4
    readonly property int gapSmall: 8
    readonly property int gap: 16
    readonly property int gapLarge: 24
    readonly property int gapHuge: 40

    readonly property int radiusSmall: 10
    readonly property int radius: 16
    readonly property int radiusLarge: 28
    readonly property int border: 2

    readonly property int touchSize: 88
    readonly property int tileWidth: 120
    readonly property int tileHeight: 90
    readonly property int tileGap: 12
    // Cells of a grid that are whole multiples of this land on whole pixels of a 1280 x 800 tablet, where the
    // software renderer would otherwise leave seams in the rounded corners of its buttons.
    readonly property int gridStep: 8
    // Article buttons where a tablet has room for them; with the gap above, a whole number of grid steps.
    readonly property int tileWidthLarge: 176
    readonly property int tileHeightLarge: 124
    readonly property int barHeight: 104
    readonly property int tabBarHeight: 88
    readonly property int iconSize: 40
    // The logo of the start screen, and of the launch picture before it.
    readonly property int logoSize: 224
    // Forms and popups stop growing here on a wide screen.
    readonly property int readingWidth: 960

    readonly property string font: "Roboto"
    readonly property string fontCondensed: "Roboto Condensed"
    readonly property string fontIcons: "Material Icons"
    readonly property int textSmall: 22
    readonly property int textBody: 26
    readonly property int textLarge: 30
    readonly property int textTitle: 36
    readonly property int textTotal: 56

    readonly property int fadeDuration: 120
    readonly property int slideDuration: 220

    // Dark or light text, whichever reads better on a colour that the register chose.
    function textOn(fill: color): color {
        const luminance = 0.2126 * fill.r ** 2.2 + 0.7152 * fill.g ** 2.2 + 0.0722 * fill.b ** 2.2;
        return luminance > 0.19 ? ink : "white";
    }

    // The base colour with a share (0 to 1) of another mixed in.
    function mix(base: color, other: color, share: real): color {
        return Qt.tint(base, Qt.rgba(other.r, other.g, other.b, other.a * share));
    }
}
