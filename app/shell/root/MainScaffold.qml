import QtQuick
import QtQuick.Controls
import Tavlo

// The routed application of one account state; the application lock is
// above it, in the root. The theme follows the appearance settings by itself, so
// changing them recolours this tree without building it again.
Item {
    id: scaffold

    required property AccountTree tree
    required property SelectedAccountNotification notification
    // The application lock is up: the keys of the tabs wait.
    property bool locked: false

    AdaptiveRouterLayout {
        id: layout

        anchors.fill: parent
        tree: scaffold.tree
        notification: scaffold.notification
        shellBody: shellBody.item as Item
        tabBar: tabBar.item as Item
    }

    // Made when a route inside the shell first shows: the accounts page, a
    // newcomer's first screen, needs neither.
    // Loader of Qt 6.4 refuses components of a file with `pragma ComponentBehavior:
    // Bound` (it makes each object in a context of its own), so this file is not
    // bound, and the linter cannot see that a component here reaches the ids of
    // this file, which it does.
    // qmllint disable unqualified
    Loader {
        id: shellBody

        active: layout.shellNeeded
        sourceComponent: TabShellBody {
            shell: scaffold.tree.shell
        }
    }
    // Only the phone layout places the tab bar; until it does (a window
    // opened wide), the bar would sit over the sidebar.
    Loader {
        id: tabBar

        active: layout.shellNeeded
        visible: !layout.multiPanel
        sourceComponent: FrostedTabBar {
            router: scaffold.tree.router
            notification: scaffold.notification.notification
            backdrop: layout.currentStack
        }
    }
    // qmllint enable unqualified

    // Over the pages, the tab bar and the toasts.
    PhotoHeroLayer {
        anchors.fill: parent
        z: 1
        hero: scaffold.tree.router.photoHero
    }

    TabShortcuts {
        router: scaffold.tree.router
        enabled: !scaffold.locked
    }

    // The settings: a panel beside the others in the multi-panel layout, a
    // sheet over the phone layout (one at a time).
    property BottomSheet settingsSheet: null
    Component {
        id: settingsSheetComponent
        BottomSheet {
            fraction: 1
        }
    }

    // A location whose page could not be built, or a link the application
    // does not open: the router stayed, say why.
    Connections {
        target: scaffold.tree.router

        function onSettingsRequested() {
            const router = scaffold.tree.router
            if (layout.multiPanel)
                router.pushSettingsPanel()
            else if (!scaffold.settingsSheet)
                scaffold.settingsSheet = settingsSheetComponent.createObject(scaffold.Overlay.overlay, {
                    "router": router,
                    "location": router.settingsLocation()
                }) as BottomSheet
        }

        function onPageFailed(failure) {
            CommonUI.showFailureOutsidePage(layout, failure)
        }
        function onRefusedLink(url, failure) {
            CommonUI.showFailureOutsidePage(layout, failure)
        }
    }
}
