pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// The drafts of the chosen account, newest first: reopened in the compose
// card with a tap, deleted with a swipe from end to start or from a row's
// menu after a confirmation. In a sheet it has a close button.
Page {
    id: page

    // What the page is made with: the router, which opens the compose card,
    // and the drafts.
    required property MainRouter router
    required property DraftListModel drafts

    // Inside a sheet: a close button instead of back.
    property bool modal: false
    // The row whose draft is being deleted; it comes back if that fails.
    property DraftTile deletingRow: null

    signal closeRequested

    function close() {
        if (page.modal)
            page.closeRequested()
        else if (page.router)
            page.router.pop()
    }

    function open(uuid) {
        const draft = page.drafts.draftToOpen(uuid)
        if (draft === undefined || !page.router)
            return
        page.router.pushPanelFrom(page, "/compose/draft", draft)
        // The card opens over the pages, under a sheet: the sheet makes way.
        if (page.modal)
            page.closeRequested()
    }

    function askToDelete(row) {
        if (!page.drafts.canDelete(row.uuid)) {
            row.settle()
            return
        }
        CommonUI.showAlert(page, qsTrId("drafts-delete-question"), {
            "title": qsTrId("drafts-delete-title"),
            "actions": [deleteButton.createObject(page, {"row": row}), cancelButton.createObject(page, {"row": row})]
        })
    }

    Component {
        id: deleteButton
        AlertButtonItem {
            required property DraftTile row
            title: qsTrId("common-delete")
            type: AlertButtonType.Destructive
            onTriggered: {
                row.collapse()
                page.deletingRow = row
                page.drafts.deleteDraft(row.uuid)
            }
        }
    }
    Component {
        id: cancelButton
        AlertButtonItem {
            required property DraftTile row
            title: qsTrId("common-cancel")
            onTriggered: row.settle()
        }
    }
    function failDeletion(notice) {
        if (page.deletingRow)
            page.deletingRow.restore()
        page.deletingRow = null
        CommonUI.showNotice(page, notice)
    }
    Component.onCompleted: page.drafts.deletionFailed.connect(page.failDeletion)

    background: Rectangle {
        color: Theme.background
    }
    header: CommonAppBar {
        title: ""
        automaticallyImplyLeading: !page.modal && page.router !== null
        onBackRequested: page.close()

        AbstractButton {
            id: accountFilter
            objectName: "draftsAccountFilter"
            implicitWidth: 32
            implicitHeight: 32
            Accessible.name: qsTrId("drafts-choose-account")
            ToolTip.visible: hovered || visualFocus
            ToolTip.text: qsTrId("drafts-choose-account")
            contentItem: AccountAvatarImage {
                url: page.drafts.selectedAvatarUrl
                size: 32
            }
            background: null
            onClicked: accountMenu.showAccountMenu(accountFilter)
        }
    }
    // Over the bar: its title has one line, this one two.
    Column {
        parent: page.header
        anchors.centerIn: parent
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("common-drafts")
            textFormat: Text.PlainText
            font: CommonTextStyle.headline.font
            color: Theme.onSurface
        }
        Text {
            objectName: "draftsSubtitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: page.drafts.subtitle
            textFormat: Text.PlainText
            font: CommonTextStyle.footnote.font
            color: Theme.secondaryText
        }
    }
    SheetCloseButton {
        objectName: "draftsCloseButton"
        parent: page.header
        visible: page.modal
        onClicked: page.close()
    }

    AccountMenu {
        id: accountMenu
        picksOnly: true
        allowAccountManagement: false
        showNotificationBadge: false
        pickedAccountId: page.drafts.selectedAccountId
        onAccountPicked: (uniqueId, avatarUrl) => page.drafts.selectAccount(uniqueId, avatarUrl)
    }

    Column {
        objectName: "draftsEmpty"
        anchors.centerIn: parent
        width: parent.width - 64
        visible: page.drafts.empty
        spacing: 12

        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "drafts"
            size: 56
            color: Theme.onSurface
            opacity: 0.5
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: page.drafts.emptyText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: CommonTextStyle.headline.font
            color: Theme.onSurface
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("drafts-empty-footnote")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: CommonTextStyle.footnote.font
            color: Theme.secondaryText
        }
    }

    ListView {
        id: list
        anchors.fill: parent
        visible: !page.drafts.empty
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        model: page.drafts

        delegate: Column {
            id: entry

            required property string uuid
            required property int kind
            required property string kindLabel
            required property string stateLabel
            required property string text
            required property bool hasThumbnail
            required property string photoUrl
            required property bool locked

            width: ListView.view.width

            DraftTile {
                id: row
                width: parent.width
                uuid: entry.uuid
                kind: entry.kind
                kindLabel: entry.kindLabel
                stateLabel: entry.stateLabel
                text: entry.text
                hasThumbnail: entry.hasThumbnail
                photoUrl: entry.photoUrl
                locked: entry.locked
                drafts: page.drafts
                onTapped: page.open(row.uuid)
                onDeleteRequested: page.askToDelete(row)
            }
            CommonDivider {
                width: parent.width
            }
        }
    }
}
