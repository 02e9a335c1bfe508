pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// A status row in miniature, in a candidate palette's colours: the avatar
// (unless avatars are hidden), bars for the name and the text, and a photo
// shaped by the photo style; the web-style layout puts the name on the
// text's first line.
Rectangle {
    id: root

    required property paletteCard card
    property int photoStyle: Preferences.FullAspect
    property bool noAvatar: false
    property bool classic: false

    readonly property real textX: root.noAvatar ? 8 : 26

    radius: 10
    color: root.card.background
    border.color: root.card.outline
    clip: true

    Rectangle {
        x: 7
        y: 7
        width: 14
        height: 14
        radius: root.classic ? 3 : 7
        visible: !root.noAvatar
        color: root.card.primary
    }
    // The name: its own line, or the start of the text's first line.
    Rectangle {
        x: root.textX
        y: 9
        width: root.classic ? 18 : 30
        height: 5
        radius: 2.5
        color: root.card.primary
    }
    Rectangle {
        id: firstLine
        x: root.classic ? root.textX + 22 : root.textX
        y: root.classic ? 9 : 18
        width: root.width - x - (root.photoStyle === Preferences.SmallThumbnail ? 26 : 8)
        height: 5
        radius: 2.5
        color: root.card.text
    }
    Rectangle {
        id: secondLine
        x: root.textX
        y: firstLine.y + 9
        width: (root.width - x - (root.photoStyle === Preferences.SmallThumbnail ? 26 : 8)) * 0.7
        height: 5
        radius: 2.5
        color: root.card.secondaryText
    }
    // The photo: a small square beside the text, or under it, wide or tall.
    Rectangle {
        readonly property bool small: root.photoStyle === Preferences.SmallThumbnail
        readonly property bool wide: root.photoStyle === Preferences.WideThumbnail
        x: small ? root.width - 22 : root.textX
        y: small ? firstLine.y : secondLine.y + 10
        width: small ? 15 : wide ? root.width - root.textX - 8 : (root.width - root.textX - 8) * 0.55
        height: small ? 15 : wide ? width * 9 / 16 : Math.min(width * 1.1, root.height - y - 6)
        radius: 3
        color: root.card.container
    }
}
