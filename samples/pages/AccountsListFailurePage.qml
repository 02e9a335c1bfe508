pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavlo

// The welcome page of a user whose stored accounts cannot be read: with the
// keyring locked, and with a list that does not decode.
Page {
    id: page

    required property var fixture

    background: Rectangle {
        color: Theme.background
    }
    header: CommonAppBar {
        title: qsTrId("accounts-title")
        automaticallyImplyLeading: false
    }

    ArchiveImportController {
        id: importer
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        WelcomePage {
            Layout.fillWidth: true
            Layout.fillHeight: true
            importer: importer
            listReadable: false
            keyringLocked: true
            listFailureText: qsTrId("accounts-keyring-locked")
        }
        Rectangle {
            Layout.fillHeight: true
            implicitWidth: 1
            color: Theme.outlineVariant
        }
        WelcomePage {
            Layout.fillWidth: true
            Layout.fillHeight: true
            importer: importer
            listReadable: false
            keyringLocked: false
            listFailureText: qsTrId("accounts-list-unreadable")
        }
    }
}
