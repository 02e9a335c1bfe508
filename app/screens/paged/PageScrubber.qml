pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// A tall glass capsule to jump to any page: the page the thumb points at on
// top, the slider (page 1 at the top, the last at the bottom) and the number
// of pages below. Dragging only changes the number shown; releasing jumps to
// the nearest page.
Item {
    id: root

    required property int totalPages
    required property int currentPage
    // What the page is drawn over, for the frosted glass.
    property Item backdrop: null
    // The value the thumb shows while it is dragged.
    readonly property real shownValue: slider.value

    signal jumpRequested(real value)

    implicitWidth: 46

    FrostedGlass {
        anchors.fill: parent
        backdrop: root.backdrop
        radius: width / 2
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: 1
        border.color: Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.12)
    }

    Text {
        id: shown
        objectName: "scrubberPage"
        anchors.top: parent.top
        anchors.topMargin: 12
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 6
        horizontalAlignment: Text.AlignHCenter
        text: String(Math.round(slider.value))
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        font.pixelSize: 15
        font.weight: Font.Bold
        color: Theme.onSurface
    }

    Slider {
        id: slider
        objectName: "scrubberSlider"
        anchors.top: shown.bottom
        anchors.bottom: total.top
        anchors.margins: 6
        anchors.horizontalCenter: parent.horizontalCenter
        orientation: Qt.Vertical
        // Page 1 at the top: the vertical slider grows upwards, so it runs backwards.
        from: Math.max(1, root.totalPages)
        to: 1
        stepSize: 0
        value: Math.min(Math.max(root.currentPage, 1), Math.max(1, root.totalPages))
        Accessible.name: qsTrId("common-browse-by-page")

        // A 3-pixel track, filled from page 1 down to the thumb of radius 7.
        background: Item {
            x: slider.leftPadding + (slider.availableWidth - width) / 2
            y: slider.topPadding
            width: 3
            height: slider.availableHeight

            Rectangle {
                anchors.fill: parent
                radius: 1.5
                color: Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.15)
            }
            Rectangle {
                width: parent.width
                height: slider.visualPosition * parent.height
                radius: 1.5
                color: Theme.primary
            }
        }
        handle: Rectangle {
            x: slider.leftPadding + (slider.availableWidth - width) / 2
            y: slider.topPadding + slider.visualPosition * (slider.availableHeight - height)
            width: 14
            height: 14
            radius: 7
            color: Theme.primary

            Rectangle {
                anchors.centerIn: parent
                width: 28
                height: 28
                radius: 14
                color: Theme.primary
                opacity: slider.pressed ? 0.16 : 0
            }
        }
        onPressedChanged: {
            if (!pressed)
                root.jumpRequested(slider.value);
        }
    }

    Text {
        id: total
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 6
        horizontalAlignment: Text.AlignHCenter
        text: String(Math.max(1, root.totalPages))
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        font: CommonTextStyle.footnote.font
        color: Theme.secondaryText
    }

    // The thumb follows the page shown whenever that changes.
    Connections {
        target: root
        function onCurrentPageChanged() {
            slider.value = Math.min(Math.max(root.currentPage, 1), Math.max(1, root.totalPages));
        }
        function onTotalPagesChanged() {
            slider.value = Math.min(Math.max(root.currentPage, 1), Math.max(1, root.totalPages));
        }
    }
}
