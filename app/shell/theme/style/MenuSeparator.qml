pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Tavlo

// An engraved hairline between groups of menu entries: a shadow over a lip
// of light a few lightness steps off the menu's surface, so it shows even
// where a palette's separator colour is close to its background.
T.MenuSeparator {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    verticalPadding: 4

    contentItem: Item {
        implicitWidth: 188
        implicitHeight: 2

        DividerTone {
            id: tone
            separator: Theme.separator
            background: Theme.surface
        }
        Rectangle {
            width: parent.width
            height: 1
            color: tone.shadow
        }
        Rectangle {
            y: 1
            width: parent.width
            height: 1
            color: tone.lip
        }
    }
}
