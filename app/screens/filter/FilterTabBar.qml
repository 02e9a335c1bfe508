pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// The three tabs of the filter page: the chosen one on a pill in the tint
// colour and bold, the others faded. Left and Right move between them.
Item {
    id: root

    required property list<string> titles
    property int current: 0

    signal selected(int index)

    implicitHeight: 40
    activeFocusOnTab: true
    Keys.onLeftPressed: if (root.current > 0) root.selected(root.current - 1)
    Keys.onRightPressed: if (root.current < root.titles.length - 1) root.selected(root.current + 1)

    Row {
        anchors.fill: parent
        anchors.margins: 2

        Repeater {
            model: root.titles

            delegate: Item {
                id: tab

                required property int index
                required property string modelData
                readonly property bool chosen: root.current === tab.index

                width: parent.width / root.titles.length
                height: 36
                Accessible.role: Accessible.PageTab
                Accessible.name: tab.modelData

                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: Theme.surfaceContainerHigh
                    visible: tab.chosen
                }
                Text {
                    anchors.centerIn: parent
                    text: tab.modelData
                    textFormat: Text.PlainText
                    font.family: CommonTextStyle.subheadline.font.family
                    font.pixelSize: CommonTextStyle.subheadline.font.pixelSize
                    font.weight: tab.chosen ? Font.Bold : Font.Normal
                    color: tab.chosen ? Theme.surfaceTint : Theme.onSurface
                    opacity: tab.chosen ? 1 : 0.8
                }
                TapHandler {
                    onTapped: root.selected(tab.index)
                }
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        visible: root.activeFocus
        radius: height / 2
        color: "transparent"
        border.width: 2
        border.color: Theme.primary
    }
}
