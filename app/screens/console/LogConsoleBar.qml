pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQml.Models
import Tavlo

// The log console's bottom bar: the text filter, and the lowest level shown.
Item {
    id: root

    required property LogConsoleState logConsole

    implicitHeight: row.implicitHeight + 16
    clip: true

    // Rounded at the top only: the lower corners lie below the bar.
    Rectangle {
        width: parent.width
        height: parent.height + radius
        radius: 16
        color: Theme.surfaceContainer
    }

    Row {
        id: row
        x: 16
        y: 8
        width: parent.width - 32
        spacing: 20

        TextField {
            id: filterField
            objectName: "consoleFilter"
            width: row.width - levelButton.width - row.spacing
            implicitHeight: 40
            leftPadding: 16
            rightPadding: 16
            topPadding: 0
            bottomPadding: 0
            placeholderText: qsTrId("log-console-filter")
            Accessible.name: qsTrId("log-console-filter")
            inputMethodHints: Qt.ImhNoPredictiveText
            text: root.logConsole.filterText
            onTextEdited: root.logConsole.filterText = filterField.text

            background: Rectangle {
                radius: height / 2
                color: Theme.surface
                border.width: filterField.activeFocus ? 2 : 1
                border.color: filterField.activeFocus ? Theme.primary : Theme.onSurfaceVariant
            }
        }
        Button {
            id: levelButton
            objectName: "consoleLevel"
            anchors.verticalCenter: parent.verticalCenter
            flat: true
            text: root.logConsole.levelNames[root.logConsole.filterLevel]
            Accessible.name: qsTrId("log-console-level")
            ToolTip.visible: hovered || visualFocus
            ToolTip.text: qsTrId("log-console-level")
            onClicked: levels.popup(levelButton, 0, -levels.implicitHeight)

            Menu {
                id: levels

                Instantiator {
                    model: root.logConsole.levelNames
                    onObjectAdded: (index, object) => levels.insertItem(index, object as PopupMenuItem)
                    onObjectRemoved: (index, object) => levels.removeItem(object as PopupMenuItem)

                    PopupMenuItem {
                        required property string modelData
                        required property int index

                        objectName: "consoleLevel" + modelData
                        text: modelData
                        onTriggered: root.logConsole.filterLevel = index
                    }
                }
            }
        }
    }
}
