pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Tavlo

// A centred rounded card with a bold title, the content in body text and the
// buttons along the bottom.
T.Dialog {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding,
                            implicitHeaderWidth,
                            implicitFooterWidth)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding
                             + (implicitHeaderHeight > 0 ? implicitHeaderHeight + spacing : 0)
                             + (implicitFooterHeight > 0 ? implicitFooterHeight + spacing : 0))

    anchors.centerIn: parent
    padding: 24
    topPadding: 12
    font.pixelSize: 16

    background: Rectangle {
        radius: 20
        color: Theme.surface
        border.width: 1
        border.color: Theme.surfaceContainerHigh

        PopupShadow {}
    }

    header: Label {
        text: control.title
        visible: control.title
        elide: Label.ElideRight
        font.pixelSize: 20
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        topPadding: 24
        leftPadding: 24
        rightPadding: 24
    }

    footer: DialogButtonBox {
        visible: count > 0
    }

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(Theme.scrim.r, Theme.scrim.g, Theme.scrim.b, 0.32)
    }
    T.Overlay.modeless: Rectangle {
        color: Qt.rgba(Theme.scrim.r, Theme.scrim.g, Theme.scrim.b, 0.12)
    }
}
