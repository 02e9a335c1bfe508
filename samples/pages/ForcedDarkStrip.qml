pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// What an always-dark page (the photo gallery) draws in: the forced dark
// colours of the current theme.
Rectangle {
    implicitHeight: 64
    radius: 12
    color: Theme.forcedDark.surface
    border.width: 1
    border.color: Theme.forcedDark.separator

    Column {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 4
        Text {
            text: Theme.forcedDark.paletteName + "  \u2605"
            font.pixelSize: 15
            font.bold: true
            color: Theme.forcedDark.text
        }
        Row {
            spacing: 12
            Text { text: qsTrId("common-loading"); color: Theme.forcedDark.secondaryText; font.pixelSize: 13 }
            Text { text: "@mention"; color: Theme.forcedDark.mention; font.bold: true; font.pixelSize: 13 }
            Text { text: "#tag#"; color: Theme.forcedDark.tag; font.bold: true; font.pixelSize: 13 }
            Text { text: "\u2605"; color: Theme.forcedDark.favorite; font.pixelSize: 13 }
        }
    }
}
