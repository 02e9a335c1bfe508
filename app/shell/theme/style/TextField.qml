pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.impl
import QtQuick.Templates as T
import Tavlo

// A rounded single-line field on the container colour with an outline in the
// secondary text colour, which turns to the accent and thickens with focus.
T.TextField {
    id: control

    implicitWidth: implicitBackgroundWidth + leftInset + rightInset
                   || Math.max(contentWidth, placeholder.implicitWidth) + leftPadding + rightPadding
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding,
                             placeholder.implicitHeight + topPadding + bottomPadding)

    padding: 8
    leftPadding: 14
    rightPadding: 14
    font.pixelSize: 16

    color: Theme.onSurface
    selectionColor: Theme.primary
    selectedTextColor: Theme.onPrimary
    placeholderTextColor: Theme.tertiaryText
    verticalAlignment: TextInput.AlignVCenter
    opacity: enabled ? 1 : 0.38

    PlaceholderText {
        id: placeholder
        x: control.leftPadding
        y: control.topPadding
        width: control.width - (control.leftPadding + control.rightPadding)
        height: control.height - (control.topPadding + control.bottomPadding)
        text: control.placeholderText
        font: control.font
        color: control.placeholderTextColor
        verticalAlignment: control.verticalAlignment
        visible: !control.length && !control.preeditText
                 && (!control.activeFocus || control.horizontalAlignment !== Qt.AlignHCenter)
        // A long hint shrinks to fit the field rather than losing its end.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 11
        elide: Text.ElideRight
        renderType: control.renderType
    }

    background: Rectangle {
        implicitWidth: 220
        implicitHeight: 44
        radius: 12
        color: Qt.tint(Theme.surfaceContainer, Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.03))
        border.width: control.activeFocus ? 2 : 1
        border.color: control.activeFocus ? Theme.primary
            : Qt.rgba(Theme.onSurfaceVariant.r, Theme.onSurfaceVariant.g, Theme.onSurfaceVariant.b,
                      control.hovered ? 0.8 : 0.45)
    }
}
