pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo

// One status as every list draws it: avatar, author line, text, photo,
// repost levels and the card of an embedded repost.
Item {
    id: root

    required property var item
    required property TimelineBuilder builder
    property bool isRepost: false

    // The card of a repost tile was tapped: the tile around it opens the
    // original.
    signal repostTapped

    readonly property var textSpan: {
        builder.localeName; // the times are written in the builder's language
        return builder.parse(item);
    }
    readonly property var layout: builder.layoutOf(textSpan, isRepost)
    readonly property var photo: item.status.photo
    readonly property bool photoIsLocal: !!photo && !!photo.filePath
    readonly property string photoUrl: !photo ? "" : photo.filePath ?? photo.largeUrl ?? photo.imageUrl ?? ""
    readonly property bool showsSmallPhoto: layout.showsPhoto && layout.photoStyle === Preferences.SmallThumbnail
    readonly property bool showsLargePhoto: layout.showsPhoto && layout.photoStyle !== Preferences.SmallThumbnail

    implicitHeight: body.implicitHeight + 2 * layout.verticalPadding

    // A tap on the text or the blank part opens the status; the controls
    // inside take their own taps (each grabs its point on press), so one
    // click does one thing. A repost tile, inside its card, opens the
    // original from the card and keeps the tap from the tile around it.
    TapHandler {
        gesturePolicy: root.isRepost ? TapHandler.ReleaseWithinBounds : TapHandler.DragThreshold
        onTapped: root.open()
    }

    function open() {
        if (root.isRepost)
            root.repostTapped();
        else
            root.builder.openStatus(root.item);
    }

    TimelineAvatar {
        id: avatar
        x: root.layout.horizontalPadding
        y: root.layout.verticalPadding
        visible: root.layout.showsAvatar
        size: root.layout.avatarSize
        url: root.item.status.user.profileImageUrlLarge ?? ""
        onTapped: root.builder.openUser(root.item.status.user.id)
    }

    ColumnLayout {
        id: body
        x: root.layout.horizontalPadding + (avatar.visible ? avatar.width + 8 : 0)
        y: root.layout.verticalPadding
        width: root.width - x - root.layout.horizontalPadding
        spacing: 4

        StatusListTileUserInfo {
            Layout.fillWidth: true
            visible: root.layout.showsAuthorLine
            textSpan: root.textSpan
            builder: root.builder
            twoLines: root.layout.authorOnTwoLines
        }

        RowLayout {
            Layout.fillWidth: true
            visible: root.layout.showsText
            spacing: 8

            StatusText {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                // A wrapped text's implicit height is measured before the
                // layout gives it a width; its laid-out height is the real one.
                Layout.preferredHeight: contentHeight
                spans: root.textSpan.contentSpans
                selectable: root.layout.selectableText
                handler: root.builder.linkHandler
                onTapped: root.open()
            }

            TimelineImage {
                id: smallPhoto
                Layout.preferredWidth: 72
                Layout.alignment: Qt.AlignTop
                visible: root.showsSmallPhoto
                builder: root.builder
                photoStyle: Preferences.SmallThumbnail
                radius: 8
                // Only the photo the tile shows is fetched and decoded.
                url: root.showsSmallPhoto ? root.photoUrl : ""
                isLocalFile: root.photoIsLocal
                onTapped: root.builder.openPhoto(root.item, smallPhoto)
            }
        }

        TimelineImage {
            id: largePhoto
            Layout.fillWidth: true
            visible: root.showsLargePhoto
            builder: root.builder
            photoStyle: root.layout.photoStyle
            url: root.showsLargePhoto ? root.photoUrl : ""
            isLocalFile: root.photoIsLocal
            onTapped: root.builder.openPhoto(root.item, largePhoto)
        }

        TimelineReposts {
            Layout.fillWidth: true
            visible: root.layout.showsRepostLevels
            builder: root.builder
            onTextTapped: root.open()
            levels: root.layout.showsRepostLevels ? root.textSpan.repostSpans : []
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: nested.implicitHeight
            visible: root.layout.showsRepostCard
            radius: 16
            color: "transparent"
            border.width: 1
            border.color: Theme.outline

            // A tile cannot hold itself directly; the card's tile comes by
            // URL. It follows the row's current item: the list reuses rows
            // for other statuses.
            Loader {
                id: nested
                width: parent.width
                active: root.layout.showsRepostCard
                onActiveChanged: load()
                Component.onCompleted: load()

                function load() {
                    if (active)
                        setSource("StatusTile.qml", {
                            item: Qt.binding(() => root.textSpan.repostTextSpan
                                ? root.textSpan.repostTextSpan.item : root.item),
                            builder: root.builder,
                            isRepost: true
                        });
                }
            }

            Connections {
                target: nested.item
                ignoreUnknownSignals: true
                function onRepostTapped() { root.builder.openRepost(root.item) }
            }
        }
    }
}
