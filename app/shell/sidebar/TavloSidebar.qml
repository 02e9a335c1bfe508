pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// The multi-panel layout's sidebar: every account as an accordion whose
// tabs select the branches (the picked account's open, the selected
// account's with their badges), and the action column at the bottom:
// drafts, accounts, settings and compose.
Rectangle {
    id: root

    property MainRouter router: null
    // The selected account's unread counters.
    property SelectedAccountNotification notification: null
    // The accounts shown: the account holder's list (AccountListModel roles).
    property alias accountModel: accounts.model
    readonly property SidebarState sidebarState: sidebar
    // Selects a branch the way the panels do (TabletPanelContainer.selectBranch).
    signal selectBranch(int index)

    // The drafts in a sheet over the panels.
    function showDrafts() {
        if (root.router)
            draftsSheet.createObject(Overlay.overlay, {"router": root.router, "location": "/drafts"})
    }

    // The theme moves its colours over 200 ms by itself.
    color: Theme.surfaceContainerLow

    SidebarState {
        id: sidebar
        accounts: AccountCubit
    }
    Binding {
        target: sidebar
        property: "notification"
        value: root.notification ? root.notification.notification : undefined
        when: root.notification !== null
    }

    ListView {
        id: accounts
        anchors.fill: parent
        topMargin: 8
        bottomMargin: 232
        leftMargin: 8
        rightMargin: 8
        clip: true
        spacing: 4
        boundsBehavior: Flickable.StopAtBounds
        model: AccountListModel {}
        delegate: Column {
            id: accordion

            required property string uniqueId
            required property string screenName
            required property string avatarUrl
            required property bool selected
            readonly property bool expanded: uniqueId === sidebar.pendingAccountId

            width: ListView.view.width - 16

            AbstractButton {
                id: header
                width: parent.width
                height: 56
                focusPolicy: Qt.StrongFocus
                text: accordion.screenName
                Accessible.name: text
                onClicked: sidebar.selectAccount(accordion.uniqueId)

                background: Rectangle {
                    radius: 16
                    color: header.hovered || header.visualFocus
                           ? Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.06) : "transparent"
                }
                contentItem: Item {
                    AccountAvatarImage {
                        id: avatar
                        x: 8
                        anchors.verticalCenter: parent.verticalCenter
                        url: accordion.avatarUrl
                        size: 36
                    }
                    Text {
                        anchors.left: avatar.right
                        anchors.leftMargin: 10
                        anchors.right: chevron.left
                        anchors.rightMargin: 4
                        anchors.verticalCenter: parent.verticalCenter
                        text: accordion.screenName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font: CommonTextStyle.headline.font
                        color: Theme.onSurface
                    }
                    AppIcon {
                        id: chevron
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        name: "back"
                        size: 18
                        color: Theme.onSurfaceVariant
                        // Points right when closed, down when open.
                        rotation: accordion.expanded ? 270 : 180
                        Behavior on rotation {
                            NumberAnimation {
                                duration: 280
                                easing.type: Easing.Bezier
                                easing.bezierCurve: [0.645, 0.045, 0.355, 1.0, 1.0, 1.0]
                            }
                        }
                    }
                }
            }
            Item {
                width: parent.width
                height: accordion.expanded ? tabs.implicitHeight : 0
                clip: true
                visible: height > 0
                Behavior on height {
                    NumberAnimation {
                        duration: 280
                        easing.type: Easing.Bezier
                        easing.bezierCurve: [0.645, 0.045, 0.355, 1.0, 1.0, 1.0]
                    }
                }
                Column {
                    id: tabs
                    width: parent.width
                    Repeater {
                        model: sidebar.tabs
                        delegate: SidebarTab {
                            required property tabSpec modelData
                            required property int index
                            width: tabs.width
                            tab: modelData
                            highlighted: accordion.selected && root.router !== null
                                         && root.router.currentBranch === modelData.branch
                            count: accordion.selected ? sidebar.tabCounts[index] : 0
                            onClicked: root.selectBranch(modelData.branch)
                        }
                    }
                }
            }
        }
    }

    // The actions, on glass at the bottom left.
    Rectangle {
        id: actions
        x: 12
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        width: 56
        height: column.implicitHeight + 16
        radius: 28
        color: Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b, 0.72)
        border.color: Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.08)

        Column {
            id: column
            anchors.centerIn: parent
            spacing: 10

            DraftActivityButton {
                anchors.horizontalCenter: parent.horizontalCenter
                onPressed: root.showDrafts()
            }
            ToolButton {
                icon.source: "image://icon/person?color=" + encodeURIComponent(Theme.primary.toString())
                Accessible.name: qsTrId("accounts-title")
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("accounts-title")
                onClicked: accountSheet.createObject(Overlay.overlay)
            }
            ToolButton {
                icon.source: "image://icon/more?color=" + encodeURIComponent(Theme.primary.toString())
                Accessible.name: qsTrId("common-settings")
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("common-settings")
                objectName: "sidebarSettings"
                onClicked: root.router && root.router.showSettingsSheet()
            }
            ToolButton {
                id: compose
                objectName: "sidebarCompose"
                icon.source: "image://icon/compose?color=" + encodeURIComponent(Theme.primary.toString())
                Accessible.name: qsTrId("sidebar-compose")
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("sidebar-compose")
                onClicked: root.router && root.router.push("/compose/new")
                onPressAndHold: root.showDrafts()
            }
        }
    }

    Component {
        id: accountSheet
        BottomSheet {
            page: AccountPage {
                router: null
                allowAccountManagement: true
                showNotificationBadge: true
                activity: null
            }
        }
    }
    Component {
        id: draftsSheet
        BottomSheet {}
    }
}
