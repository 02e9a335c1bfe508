pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// The photos of one or more statuses, one page each, always dark: swiped or
// stepped through with the arrow keys, zoomed, saved into Downloads from the
// bar, a long press or the context menu, with the status over the photo
// until a tap hides it. Escape closes it.
Page {
    id: root

    required property MainRouter router
    required property string pageKey
    required property GalleryCubit gallery
    required property GalleryPageController controller
    required property FilterCubit filters

    readonly property GalleryPhotoView currentView: pages.currentItem as GalleryPhotoView
    // What the page shows of its controller, which goes before the page does
    // when it closes.
    readonly property int count: controller ? controller.count : 0
    readonly property int currentIndex: controller ? controller.currentIndex : 0
    readonly property string photoTitle: controller ? controller.title : ""
    readonly property bool canSave: controller ? controller.canSave : false
    readonly property bool overlayShown: controller ? controller.overlayShown : false
    readonly property bool loading: controller ? controller.loading : false
    readonly property string emptyText: controller ? controller.emptyText : ""
    // The photo flying in from the tile that opened the gallery, and back.
    readonly property PhotoHero hero: router ? router.photoHero : null

    function close() {
        if (root.router)
            root.router.pop();
    }
    // Tells the hero which photo shows and where, so that it lands there and
    // flies back from there.
    function showHero() {
        if (!root.hero || !root.controller || root.count === 0)
            return;
        root.hero.showing(root.pageKey, root.controller.itemAt(root.currentIndex).key,
            root.currentView ? root.currentView.photoItem : null, pages);
    }
    function step(delta) {
        root.controller.currentIndex = Math.max(0, Math.min(root.count - 1, root.currentIndex + delta));
    }

    focus: true
    title: root.photoTitle
    background: Rectangle {
        color: Theme.forcedDark.background
    }

    Component.onCompleted: {
        root.controller.start();
        root.forceActiveFocus();
        root.showHero();
    }
    onCurrentViewChanged: root.showHero()
    onCurrentIndexChanged: root.showHero()
    onCountChanged: root.showHero()

    // The keys are the page's while it shows: once a layout puts it into the
    // window (it was made outside it), and whenever it shows again.
    readonly property QtObject shownIn: Window.window
    onShownInChanged: if (shownIn) root.forceActiveFocus()
    onVisibleChanged: if (visible) root.forceActiveFocus()

    Keys.onLeftPressed: root.step(-1)
    Keys.onRightPressed: root.step(1)
    Keys.onEscapePressed: root.close()
    Keys.onPressed: event => {
        if (!root.currentView)
            return;
        if (event.key === Qt.Key_Plus || event.key === Qt.Key_Equal) {
            root.currentView.zoomBy(1.5);
            event.accepted = true;
        } else if (event.key === Qt.Key_Minus) {
            root.currentView.zoomBy(1 / 1.5);
            event.accepted = true;
        } else if (event.key === Qt.Key_0) {
            root.currentView.resetZoom();
            event.accepted = true;
        }
    }

    TimelineBuilder {
        id: tileBuilder
        // The photo is the page itself.
        hideImage: true
        photoStyle: Preferences.timelinePhotoStyle
        classicMode: Preferences.timelineClassicMode
        noAvatar: Preferences.timelineNoAvatar
        localeName: AppLocalizations.localeName
        webHost: root.router ? root.router.webHost : ""
        router: root.router
        page: root
    }

    IconThemeOverMedia {
        id: icons
    }

    header: CommonAppBar {
        title: root.photoTitle
        glass: false
        frosted: false
        backgroundColor: Theme.forcedDark.background
        foregroundColor: Theme.forcedDark.onSurface
        onBackRequested: root.close()

        ToolButton {
            objectName: "gallerySave"
            enabled: root.canSave
            opacity: enabled ? 1 : 0.4
            icon.source: "image://icon/download?color=" + encodeURIComponent(icons.color.toString())
            Accessible.name: qsTrId("gallery-save")
            ToolTip.visible: hovered
            ToolTip.text: qsTrId("gallery-save")
            onClicked: root.controller.save(root.controller.currentIndex)
        }
    }

    ListView {
        id: pages
        objectName: "galleryPages"
        anchors.fill: parent
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 250
        boundsBehavior: Flickable.StopAtBounds
        // A zoomed photo takes the drag; a fitted one passes it to the pages.
        interactive: !root.currentView || !root.currentView.zoomed
        keyNavigationEnabled: false
        cacheBuffer: 0
        model: root.count
        currentIndex: root.currentIndex
        onCurrentIndexChanged: if (root.controller) root.controller.currentIndex = currentIndex

        delegate: GalleryPhotoView {
            id: photoView
            required property int index
            width: pages.width
            height: pages.height
            image: root.controller ? root.controller.imageAt(index) : null
            doubleClickInterval: root.controller ? root.controller.doubleClickInterval : 400
            heroCovered: root.hero !== null && root.hero.hiddenTag.length > 0 && root.controller !== null
                && root.hero.hiddenTag === root.controller.itemAt(index).key
            dragWouldClose: root.controller ? root.controller.dragCloses(photoView.dragDown, photoView.height) : false
            onDragClosed: root.close()
            maxScale: !root.controller ? 5
                : root.controller.maxScale(photoView.image ? photoView.image.size : Qt.size(0, 0),
                    Qt.size(photoView.width, photoView.height), Screen.devicePixelRatio)
            onTapped: {
                root.forceActiveFocus();
                root.controller.overlayShown = !root.controller.overlayShown;
            }
            onLongPressed: root.controller.saveIfReady(photoView.index)
            onMenuRequested: position => {
                const point = photoView.mapToItem(root.contentItem, position.x, position.y);
                photoMenu.index = photoView.index;
                photoMenu.popup(root.contentItem, point.x, point.y);
            }
        }
    }

    Menu {
        id: photoMenu
        property int index: 0
        PopupMenuItem {
            objectName: "gallerySaveMenuItem"
            text: qsTrId("gallery-save")
            enabled: root.controller ? root.controller.canSaveAt(photoMenu.index) : false
            onTriggered: root.controller.save(photoMenu.index)
        }
    }

    // The status over the photo.
    Rectangle {
        id: overlay
        objectName: "galleryStatusOverlay"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        width: Math.min(640, parent.width - 32)
        property real tileHeight: 0
        height: tileHeight + 8
        radius: 12
        color: Qt.alpha(Theme.surface, 0.75)
        visible: opacity > 0 && root.count > 0
        opacity: root.overlayShown ? 1 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: 300
            }
        }

        // Made and unmade by the rows, so the tile never outlives its status.
        Repeater {
            model: root.controller ? root.controller.statusRows : null

            FilterableStatusTile {
                y: 4
                width: overlay.width
                builder: tileBuilder
                filters: root.filters
                swipes: false
                onImplicitHeightChanged: overlay.tileHeight = implicitHeight
                Component.onCompleted: overlay.tileHeight = implicitHeight
            }
        }
    }

    GradientRingIndicator {
        anchors.centerIn: parent
        size: 48
        visible: root.loading
    }

    Text {
        objectName: "galleryEmptyText"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 480)
        visible: !root.loading && root.count === 0 && text.length > 0
        text: root.emptyText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        color: Theme.forcedDark.onSurfaceVariant
        font: CommonTextStyle.body.font
    }

    Connections {
        target: root.controller

        function onSnackBarShown(title, contentType) {
            CommonUI.showSnackBar(root, title, {
                "contentType": contentType
            });
        }
    }
}
