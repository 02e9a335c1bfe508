pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// The close button of a page shown in the sheet, laid over its bar where the
// back button stands elsewhere.
ToolButton {
    x: 8
    anchors.verticalCenter: parent.verticalCenter
    icon.source: "image://icon/close?color=" + encodeURIComponent(Theme.onSurface.toString())
    Accessible.name: qsTrId("common-close")
    ToolTip.visible: hovered
    ToolTip.text: qsTrId("common-close")
}
