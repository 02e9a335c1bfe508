pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// Where the timeline has a hole: a seam band that fills the hole on a tap,
// moves faster while it loads, and says why the last attempt failed.
Item {
    id: root

    required property bool loading
    required property string errorText

    signal load

    implicitHeight: 28 + 16 + (errorText ? error.implicitHeight + 4 : 0)

    Item {
        id: band
        y: 8
        width: parent.width
        height: 28

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            x: 16
            width: parent.width - 32
            height: 1
            color: Theme.separator
        }

        Rectangle {
            id: highlight
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 2
            radius: 1
            color: Theme.tint
            opacity: 0.7

            NumberAnimation on x {
                from: 16
                to: band.width - 64
                duration: root.loading ? 1200 : 3000
                loops: Animation.Infinite
                running: root.visible && WindowActivity.animationsRunning
            }
        }

        Rectangle {
            anchors.centerIn: parent
            width: 10
            height: 10
            radius: 5
            color: root.errorText ? Theme.error : Theme.tint
        }
    }

    Text {
        id: error
        anchors.top: band.bottom
        anchors.topMargin: 4
        x: 16
        width: parent.width - 32
        visible: !!root.errorText
        text: qsTrId("timeline-gap-failed").arg(root.errorText) + "  " + qsTrId("common-retry")
        color: Theme.error
        font.pixelSize: CommonTextStyle.footnote.pixelSize
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }

    TapHandler {
        enabled: !root.loading
        onTapped: root.load()
    }

    Accessible.role: Accessible.Button
    Accessible.name: root.errorText ? qsTrId("common-retry") : qsTrId("common-loading")
}
