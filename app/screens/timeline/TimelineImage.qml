pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// A status photo: from the image cache, decoded at the size shown, with a
// progress ring while it loads and a broken-image mark when it fails. In the
// full-aspect style a photo taller than a window-shaped frame is cut off
// behind "Show more" until tapped.
Item {
    id: root

    // A service URL, or for a draft the photo's local file path.
    required property string url
    property bool isLocalFile: false
    required property TimelineBuilder builder
    property int photoStyle: Preferences.FullAspect
    property real radius: 12
    property size windowSize: Qt.size(Window.width, Window.height)
    property bool expanded: false
    // The decoded photo, which a photo flying to the gallery is drawn from.
    readonly property Image picture: decoded
    // The photo is away in the gallery (or flying there and back): its place
    // stays empty meanwhile.
    property bool heroAway: false

    signal tapped

    // The decoded size, or the one remembered from an earlier view of the
    // photo, so that a row built again has the photo's shape at once.
    readonly property size imageSize: decoded.status === Image.Ready
        ? Qt.size(decoded.implicitWidth, decoded.implicitHeight)
        : knownSize.size.width > 0 ? knownSize.size : Qt.size(0, 0)
    readonly property real shownShare: photoStyle === Preferences.FullAspect && !expanded
        ? builder.photoShownShare(imageSize, windowSize) : 1
    readonly property real naturalHeight: imageSize.width > 0
        ? width * imageSize.height / imageSize.width : width * 9 / 16

    opacity: heroAway ? 0 : 1
    implicitHeight: photoStyle === Preferences.SmallThumbnail ? 72
        : photoStyle === Preferences.WideThumbnail ? width * 9 / 16
        : naturalHeight * shownShare

    // The placeholder; once the photo is there, its own pass draws the
    // backing.
    Rectangle {
        anchors.fill: parent
        visible: decoded.status !== Image.Ready
        radius: root.radius
        color: Theme.secondaryBackground
    }

    Image {
        id: decoded
        anchors.fill: parent
        visible: false
        // Asked for only once laid out: without a width it would be decoded
        // at full size.
        source: !root.url || root.width <= 0 ? "" : root.isLocalFile ? "file://" + root.url
            : "image://cached/" + encodeURIComponent(root.url)
        sourceSize.width: Math.ceil(root.width * Screen.devicePixelRatio)
        fillMode: Image.PreserveAspectCrop
        verticalAlignment: Image.AlignTop
        asynchronous: true
        onStatusChanged: {
            if (status === Image.Ready)
                knownSize.remember(Qt.size(implicitWidth, implicitHeight));
        }
    }

    RoundedClip {
        anchors.fill: parent
        image: decoded
        radius: root.radius
        fill: Theme.secondaryBackground
    }

    CachedImageProgress {
        id: progress
        source: root.isLocalFile ? "" : root.url
    }

    CachedImageSize {
        id: knownSize
        source: root.url
    }

    // The download's progress on a small card; it runs round while the size
    // is unknown and while a cached file is decoded.
    Rectangle {
        anchors.centerIn: parent
        width: 64
        height: 64
        radius: 16
        visible: decoded.status === Image.Loading
        color: Theme.surfaceContainer
        border.width: 1
        border.color: Qt.alpha(Theme.shadow, 0.08)

        GradientRingIndicator {
            anchors.centerIn: parent
            size: 48
            progress: progress.downloading ? progress.fraction : -1
        }
    }

    Image {
        anchors.centerIn: parent
        width: 48
        height: 48
        visible: decoded.status === Image.Error
        source: "image://icon/error?color=" + encodeURIComponent(Theme.secondaryText)
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 40
        visible: root.shownShare < 1
        radius: root.radius
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: Qt.alpha(Theme.background, 0.9) }
        }

        Text {
            anchors.centerIn: parent
            text: qsTrId("timeline-show-more")
            color: Theme.tint
            font.pixelSize: CommonTextStyle.footnote.pixelSize
            font.weight: Font.DemiBold
        }

        // Only expands: the photo's tap stays with the photo.
        TapHandler {
            gesturePolicy: TapHandler.ReleaseWithinBounds
            onTapped: root.expanded = true
        }
    }

    // The photo's own tap, not the row's under it.
    TapHandler {
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: root.tapped()
    }
}
