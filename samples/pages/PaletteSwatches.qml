pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// The thirteen palette roles and the main scheme containers as labelled chips.
Grid {
    columns: 4
    spacing: 6

    Repeater {
        model: ["tint", "background", "secondaryBackground", "separator", "tertiaryText", "text",
                "secondaryText", "onTint", "mention", "link", "tag", "auxiliary", "favorite",
                "surfaceContainerLow", "surfaceContainerHigh", "surfaceContainerHighest"]
        Rectangle {
            required property string modelData
            width: 112
            height: 30
            radius: 8
            color: Theme[modelData]
            border.width: 1
            border.color: Theme.outline
            Text {
                anchors.centerIn: parent
                width: parent.width - 8
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                text: parent.modelData
                font.pixelSize: 10
                color: Qt.colorEqual(parent.color, Theme.onSurface) ? Theme.surface : Theme.onSurface
                style: Text.Outline
                styleColor: Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b, 0.6)
            }
        }
    }
}
