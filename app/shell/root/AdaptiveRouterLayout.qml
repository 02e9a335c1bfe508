import QtQuick
import Tavlo

// The router's layout for the window's size: the phone layout, or the
// sidebar and sliding panels once the window is large enough; a resize
// across the threshold switches at once. Both place the same cached page
// items, so every page keeps its state, scroll position and requests.
// Loader of Qt 6.4 refuses components of a bound file (see MainScaffold.qml),
// so this file is not bound and its components reach its ids unqualified.
// qmllint disable unqualified
Item {
    id: root

    required property AccountTree tree
    property SelectedAccountNotification notification: null
    property Item shellBody: null
    property Item tabBar: null

    readonly property bool multiPanel: PanelLayoutRule.isMultiPanelMode(width, height)
    // Set once a route inside the shell has shown in either layout, and kept.
    property bool shellNeeded: false
    // The phone layout's stack of the branch shown: the tab bar's backdrop.
    property Item currentStack: null

    Loader {
        id: layout
        anchors.fill: parent
        sourceComponent: root.multiPanel ? panels : phone
    }

    Component {
        id: phone
        PhoneRouterLayout {
            id: phoneLayout
            router: root.tree.router
            pageCache: root.tree.pageCache
            shellBody: root.shellBody
            tabBar: root.tabBar
            onShellNeededChanged: root.shellNeeded = root.shellNeeded || shellNeeded
            onCurrentStackChanged: root.currentStack = currentStack
            Component.onCompleted: {
                root.shellNeeded = root.shellNeeded || shellNeeded
                root.currentStack = currentStack
            }

            RouterBackKeys {
                enabled: phoneLayout.canGoBack
                onBackRequested: phoneLayout.back()
            }
        }
    }

    Component {
        id: panels
        TabletPanelContainer {
            id: container
            router: root.tree.router
            pageCache: root.tree.pageCache
            shellBody: root.shellBody
            panelDelegate: Component {
                SlidingPanel {}
            }
            sidebar: TavloSidebar {
                router: root.tree.router
                notification: root.notification
                onSelectBranch: index => container.selectBranch(index)
            }
            onShellNeededChanged: root.shellNeeded = root.shellNeeded || shellNeeded
            Component.onCompleted: {
                root.shellNeeded = root.shellNeeded || shellNeeded
                root.currentStack = null
            }

            RouterBackKeys {
                enabled: container.canGoBack
                onBackRequested: container.back()
            }
            Shortcut {
                sequence: "Ctrl+Tab"
                onActivated: container.moveActivePanel(1)
            }
            Shortcut {
                sequence: "Ctrl+Shift+Tab"
                onActivated: container.moveActivePanel(-1)
            }
        }
    }
}
// qmllint enable unqualified
