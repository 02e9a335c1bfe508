pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo

// A caption between two hairlines, heading a section of a list.
RowLayout {
    id: root

    required property string text

    spacing: 8

    CommonDivider {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter
    }
    Text {
        text: root.text
        textFormat: Text.PlainText
        font: CommonTextStyle.sectionCaptionStyle.font
        color: Theme.secondaryText
    }
    CommonDivider {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter
    }
}
