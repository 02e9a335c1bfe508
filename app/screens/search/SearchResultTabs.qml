pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// The two tabs of the results: labels on a rounded track, the chosen one on
// a pill that slides to it. Taps choose; the lists do not swipe.
Rectangle {
    id: root

    required property string firstLabel
    required property string secondLabel
    property int currentIndex: 0

    implicitHeight: 36
    radius: height / 2
    color: Theme.surfaceContainer

    Rectangle {
        x: 2 + root.currentIndex * (root.width - 4) / 2
        y: 2
        width: (root.width - 4) / 2
        height: root.height - 4
        radius: height / 2
        color: Theme.primaryContainer

        Behavior on x {
            NumberAnimation {
                duration: 200
                easing.type: Easing.OutCubic
            }
        }
    }

    Row {
        anchors.fill: parent
        anchors.margins: 2

        Repeater {
            model: 2
            delegate: Item {
                id: tab
                required property int index
                readonly property bool chosen: root.currentIndex === tab.index
                width: (root.width - 4) / 2
                height: root.height - 4
                Accessible.role: Accessible.PageTab
                Accessible.name: label.text

                Text {
                    id: label
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.width - 16)
                    text: tab.index === 0 ? root.firstLabel : root.secondLabel
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: CommonTextStyle.subheadline.font.pixelSize
                    font.weight: Font.Bold
                    color: tab.chosen ? Theme.onPrimaryContainer : Theme.secondaryText
                }
                TapHandler {
                    onTapped: root.currentIndex = tab.index
                }
            }
        }
    }
}
