import QtQuick
import QtQuick.Layouts
import Tavlo

// The signed-in accounts, one row each, then the add row when management
// is allowed. A tap picks an account (or closes over the selected one).
ListView {
    id: root

    // Rows with uniqueId, screenName, userId, avatarUrl and selected.
    required property AccountListController controller
    property bool allowAccountManagement: true
    property bool masked: false
    // The row whose account is being deleted; it opens again if the deletion fails.
    property AccountRow deletingRow: null
    // How "Add a new account" signs in, under its title.
    property string signInSubtitle
    signal closeRequested
    // The add row was tapped; the account page signs in, and its sign-in
    // listener shows what follows.
    signal signInRequested

    // The router incubates the page this list is in, and in Qt 6.4 a list view
    // there makes no footer from a component of a bound file, so this file is
    // not bound, and the linter cannot see that the components here reach the
    // ids of this file, which they do.
    // qmllint disable unqualified
    function askToDelete(row) {
        CommonUI.showAlert(root, controller.deleteQuestion(row.screenName), {
            "title": qsTrId("accounts-delete-title"),
            "actions": [deleteButton.createObject(root, {"row": row}), cancelButton.createObject(root, {"row": row})]
        })
    }

    Component {
        id: deleteButton
        AlertButtonItem {
            required property AccountRow row
            title: qsTrId("common-delete")
            type: AlertButtonType.Destructive
            onTriggered: {
                row.collapse()
                root.deletingRow = row
                root.controller.deleteAccount(row.uniqueId)
            }
        }
    }
    Component {
        id: cancelButton
        AlertButtonItem {
            required property AccountRow row
            title: qsTrId("common-cancel")
            onTriggered: row.settle()
        }
    }

    boundsBehavior: Flickable.DragOverBounds
    clip: true

    delegate: Column {
        id: entry

        required property string uniqueId
        required property string screenName
        required property string userId
        required property string avatarUrl
        required property bool selected

        width: ListView.view.width

        AccountRow {
            id: row
            width: parent.width
            uniqueId: entry.uniqueId
            screenName: entry.screenName
            userId: entry.userId
            avatarUrl: entry.avatarUrl
            selected: entry.selected
            masked: root.masked
            // The linter of Qt 6.4 does not know that a string list is a JavaScript array in QML.
            badge: root.controller.badgedAccountIds.indexOf(entry.uniqueId) >= 0 // qmllint disable type
            allowAccountManagement: root.allowAccountManagement
            controller: root.controller

            onTapped: {
                if (root.controller.pick(entry.uniqueId))
                    root.closeRequested()
            }
            onDeleteRequested: root.askToDelete(row)
        }
        CommonDivider {
            width: parent.width
            visible: !row.collapsing
        }
    }

    footer: Column {
        width: root.width

        CommonListTile {
            width: parent.width
            implicitHeight: 64
            visible: root.allowAccountManagement
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId("accounts-add-new")

            ColumnLayout {
                anchors.verticalCenter: parent.verticalCenter
                x: 16
                width: parent.width - 32
                spacing: 2

                Text {
                    text: qsTrId("accounts-add-new")
                    textFormat: Text.PlainText
                    font: CommonTextStyle.headline.font
                    color: Theme.primary
                }
                Text {
                    text: root.signInSubtitle
                    textFormat: Text.PlainText
                    font: CommonTextStyle.footnote.font
                    color: Theme.secondaryText
                }
            }
            onClicked: root.signInRequested()
        }
        Item {
            width: parent.width
            height: 116
        }
    }

    // qmllint enable unqualified
    Connections {
        target: root.controller
        function onAccountDeleted(notice) {
            root.deletingRow = null
            CommonUI.showSnackBar(root, notice, {"contentType": SnackBarContentType.Success})
        }
        function onDeletionFailed(notice) {
            if (root.deletingRow)
                root.deletingRow.restore()
            root.deletingRow = null
            CommonUI.showNotice(root, notice)
        }
    }
}
