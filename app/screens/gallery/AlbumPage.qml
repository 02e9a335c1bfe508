import QtQuick
import QtQuick.Controls
import Tavlo

// A user's photos as a grid of square thumbnails, always dark, loading the
// next page when the grid is scrolled to its end (or the footer is tapped);
// a thumbnail opens the gallery over every photo loaded, on itself.
Page {
    id: root

    required property MainRouter router
    required property string pageKey
    required property TimelineCubit photos
    required property AlbumPageController controller

    readonly property int panelDepth: PanelScope.depth
    readonly property int panelBranch: PanelScope.branch
    // At most 150 pixels a side, with 1-pixel gaps.
    readonly property int columns: Math.max(1, Math.ceil((root.width + 1) / 151))
    readonly property int extent: Math.floor((root.width + 1) / columns)

    title: qsTrId("common-photos")
    background: Rectangle {
        color: Theme.forcedDark.background
    }

    Component.onCompleted: root.controller.start()

    TimelinePageEvents {
        router: root.router
        pageKey: root.pageKey
        panelDepth: root.panelDepth
        panelBranch: root.panelBranch
        onScrollToTopRequested: toTop.start()
    }

    NumberAnimation {
        id: toTop
        target: grid
        property: "contentY"
        to: grid.originY
        duration: 300
        easing.type: Easing.InOutQuad
    }

    TimelineBuilder {
        id: tileBuilder
        webHost: root.router ? root.router.webHost : ""
        router: root.router
        page: root
    }

    IconThemeOverMedia {
        id: icons
    }

    header: CommonAppBar {
        title: root.title
        glass: false
        frosted: false
        backgroundColor: Theme.forcedDark.background
        foregroundColor: Theme.forcedDark.onSurface
        panelDepth: root.panelDepth
        panelBranch: root.panelBranch
        onBackRequested: if (root.router) root.router.pop()

        ToolButton {
            objectName: "albumRefresh"
            icon.source: "image://icon/refresh?color=" + encodeURIComponent(icons.color.toString())
            Accessible.name: qsTrId("common-refresh")
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("common-refresh")
            onClicked: root.controller.refresh()
        }
    }

    // The gallery closes on another photo than the one tapped: its cell, if
    // the grid shows it, is where it flies back to.
    Connections {
        target: root.router ? root.router.photoHero : null

        function onTileWanted(tag) {
            const cells = grid.contentItem.children;
            for (let i = 0; i < cells.length; ++i) {
                if (cells[i].key === tag) {
                    root.router.photoHero.offerTile(cells[i], tag);
                    return;
                }
            }
        }
    }

    GridView {
        id: grid
        objectName: "albumGrid"
        anchors.fill: parent
        // The last column's gap falls outside the view.
        anchors.rightMargin: -1
        cellWidth: root.extent
        cellHeight: root.extent
        model: root.controller.rows
        boundsBehavior: Flickable.DragOverBounds
        onAtYEndChanged: if (atYEnd && count > 0) root.controller.loadMore()

        // GridView of Qt 6.4 makes its delegate and footer in a context of its
        // own, which a bound file refuses, so this file is not bound, and the
        // linter cannot see that these components reach the ids of this file,
        // which they do.
        // qmllint disable unqualified
        delegate: TimelineImage {
            id: thumb
            required property string key
            width: root.extent - 1
            height: root.extent - 1
            radius: 0
            builder: tileBuilder
            photoStyle: Preferences.SmallThumbnail
            url: root.controller.thumbnailUrl(key)
            isLocalFile: root.controller.thumbnailIsLocal(key)
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId("common-photos")
            Keys.onReturnPressed: root.controller.open(thumb.key, thumb)
            Keys.onSpacePressed: root.controller.open(thumb.key, thumb)
            onTapped: root.controller.open(thumb.key, thumb)

            Rectangle {
                anchors.fill: parent
                color: "transparent"
                border.width: thumb.activeFocus ? 2 : 0
                border.color: Theme.forcedDark.primary
            }
        }

        footer: CommonListFooter {
            width: grid.width - 1
            listState: root.photos.state
            onTapped: root.controller.loadMore()
        }
        // qmllint enable unqualified
    }
}
