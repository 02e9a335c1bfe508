import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavlo

// A popup-menu entry 48 high: the title, then an optional accessory 12 after it.
MenuItem {
    id: root

    property Component accessory: null

    implicitHeight: 48
    contentItem: RowLayout {
        spacing: 12
        Text {
            Layout.fillWidth: true
            text: root.text
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: CommonTextStyle.body.font
            color: root.enabled ? Theme.onSurface : Theme.onSurfaceVariant
        }
        Loader {
            active: root.accessory !== null
            sourceComponent: root.accessory
        }
    }
}
