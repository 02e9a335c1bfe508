pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// The notices over a page: a toast of each kind at the top (drawn here as
// the toast stack draws them, but staying), and the loading overlay with its
// text and a button over everything.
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
                    text: "Row " + (row.index + 1) + " under the notices"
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

    Column {
        anchors.top: parent.top
        anchors.topMargin: 12
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 32, 480)
        spacing: 8
        z: 1
        Repeater {
            model: [
                { contentType: SnackBarContentType.Info, title: "Copied" },
                { contentType: SnackBarContentType.Success, title: "Posted",
                  description: "Your status is on its way" },
                { contentType: SnackBarContentType.Warning, title: "Slow network",
                  description: "Photos may take a while", actionText: "Retry" },
                { contentType: SnackBarContentType.Error, title: "Could not send",
                  description: "The network is offline" },
                { contentType: SnackBarContentType.Error, title: qsTrId("storage-damaged-title"),
                  description: qsTrId("storage-damaged-message") }
            ]
            SnackBarToast {
                required property var modelData
                width: parent.width
                options: Object.assign({ duration: 24 * 3600 * 1000 }, modelData)
            }
        }
    }

    Component {
        id: cancelButton
        AlertButtonItem {
            title: "Cancel"
        }
    }

    // The linter of Qt 6.4 takes Qt.callLater for a property, not the method it is.
    // qmllint disable type
    Component.onCompleted: Qt.callLater(() => CommonUI.showLoading(page, "Importing accounts… 2 of 3",
        [cancelButton.createObject(page)]))
}
