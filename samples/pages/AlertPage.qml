pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// An alert over a page: its title, a message whose link is drawn by span,
// and its three kinds of button.
Item {
    id: page

    required property var fixture

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    Column {
        anchors.fill: parent
        anchors.topMargin: 16
        Repeater {
            model: 16
            CommonListTile {
                id: row
                required property int index
                width: page.width
                height: 52
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 16
                    text: "Row " + (row.index + 1) + " under the alert"
                    font: CommonTextStyle.body.font
                    color: Theme.text
                }
                CommonDivider {
                    anchors.bottom: parent.bottom
                    width: parent.width
                }
            }
        }
    }

    Component {
        id: sampleButton
        AlertButtonItem {}
    }

    // The linter of Qt 6.4 takes Qt.callLater for a property, not the method it is.
    // qmllint disable type
    Component.onCompleted: Qt.callLater(() => CommonUI.showAlert(page,
        "Could not load https://fanfou.com/home. Delete the draft or try again?", { title: "Offline", actions: [
            sampleButton.createObject(page, { title: "Retry", type: AlertButtonType.Primary }),
            sampleButton.createObject(page, { title: "Delete draft", type: AlertButtonType.Destructive }),
            sampleButton.createObject(page, { title: "Cancel" })] }))
}
