pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// The end of a list: its load error, or its count, then the ring while it
// loads, and the end mark or the load-more icon.
Item {
    id: root

    // A list state gadget with the footer's properties.
    property var listState
    property int expectedTotal: 0
    // A failure the page decided to show here, before the list's own load error.
    property string inlineError
    // At the top of a list that grows upwards (newest at the bottom): the
    // load-more mark points up, where the older items come.
    property bool upwards: false

    signal tapped

    implicitWidth: column.implicitWidth + 32
    implicitHeight: column.implicitHeight + 32

    ListFooterTable {
        id: table
        listState: root.listState
        expectedTotal: root.expectedTotal
    }

    Column {
        id: column
        anchors.centerIn: parent
        spacing: 8

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: text.length > 0
            width: Math.min(implicitWidth, root.width - 32)
            text: root.inlineError.length > 0 ? root.inlineError
                  : table.errorText.length > 0 ? table.errorText
                  : table.count > 0 ? qsTrId("common-count-items", table.count) : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font: CommonTextStyle.footnote.font
            color: Theme.secondaryText
        }
        GradientRingIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: table.showsIndicator
            size: 24
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: table.end !== ListFooterTable.None
            width: Math.min(implicitWidth, root.width - 32)
            text: table.end === ListFooterTable.FilteredEnd ? qsTrId("common-all-content-shown") : "～"
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font: CommonTextStyle.footnote.font
            color: Theme.tertiaryText
        }
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: table.showsLoadMore
            name: "load-more"
            rotation: root.upwards ? 180 : 0
            color: Theme.secondaryText
        }
    }
    TapHandler {
        onTapped: root.tapped()
    }
}
