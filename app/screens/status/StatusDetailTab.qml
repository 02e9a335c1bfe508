pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// One tab of the detail page's tab bar; the keyboard reaches it too.
AbstractButton {
    id: root

    property bool selectedTab: false

    height: parent ? parent.height : 36
    leftPadding: 16
    rightPadding: 16
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.PageTab
    Accessible.name: text

    contentItem: Text {
        text: root.text
        textFormat: Text.PlainText
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: CommonTextStyle.subheadline.font.pixelSize
        font.bold: root.selectedTab
        color: root.selectedTab ? Theme.onSurface : Theme.secondaryText
    }
    // The keyboard's ring.
    background: Rectangle {
        visible: root.visualFocus
        radius: height / 2
        color: "transparent"
        border.width: 2
        border.color: Theme.primary
    }
}
