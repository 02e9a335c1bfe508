pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo

// One choice of the welcome page: a wide pill with a title and a line
// under it; a long translation wraps and the pill grows to hold it.
Rectangle {
    id: root

    property string title
    property string subtitle
    property bool highlighted: false

    signal clicked

    implicitWidth: 280
    implicitHeight: Math.max(72, texts.implicitHeight + 28)
    radius: 48
    color: highlighted ? Theme.primaryContainer : Theme.surfaceContainerHigh
    opacity: enabled ? 1 : 0.5

    Accessible.role: Accessible.Button
    Accessible.name: title

    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: Theme.onSurface
        opacity: tap.pressed ? 0.1 : hover.hovered ? 0.05 : 0
    }
    ColumnLayout {
        id: texts
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 2

        Text {
            Layout.fillWidth: true
            text: root.title
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font: CommonTextStyle.headline.font
            color: root.highlighted ? Theme.onPrimaryContainer : Theme.onSurface
        }
        Text {
            Layout.fillWidth: true
            text: root.subtitle
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font: CommonTextStyle.footnote.font
            color: root.highlighted ? Theme.onPrimaryContainer : Theme.secondaryText
        }
    }
    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        id: tap
        onTapped: root.clicked()
    }
}
