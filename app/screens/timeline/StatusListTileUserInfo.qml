pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// The author line: name and markers (the name opens the author's profile),
// then the time, which cycles through the relative time, the date and time,
// and the client line on each tap. Each takes its own tap, not the tile's.
Item {
    id: root

    required property var textSpan
    required property TimelineBuilder builder
    property bool twoLines: false
    property real trailingWidth: 0

    property int timeForm: TimelineBuilder.Relative

    implicitHeight: twoLines ? lines.height : Math.max(name.implicitHeight, 24)

    StatusTextRenderer {
        id: nameRenderer
        spans: root.textSpan.userInfoSpans
        handler: root.builder.linkHandler
        hoveredLink: name.hoveredLink
        textStyles: CommonTextStyle
        mentionColor: Theme.mention
        tagColor: Theme.tag
        linkColor: Theme.link
        secondaryColor: Theme.secondaryText
        textColor: Theme.text
    }

    StatusTextRenderer {
        id: timeRenderer
        spans: root.builder.timeSpans(root.textSpan, root.timeForm)
        textStyles: CommonTextStyle
        mentionColor: Theme.mention
        tagColor: Theme.tag
        linkColor: Theme.link
        secondaryColor: Theme.secondaryText
        textColor: Theme.text
    }

    // Placed by hand: the lines' height must hold before the first polish,
    // which a positioner's does not when its height decides the item's.
    Item {
        id: lines
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.rightMargin: root.trailingWidth
        anchors.verticalCenter: parent.verticalCenter
        height: root.twoLines ? name.height + timeBelow.height : name.height

        Text {
            id: name
            width: Math.min(implicitWidth, parent.width - (root.twoLines ? 0 : time.implicitWidth + 6))
            text: nameRenderer.markup
            textFormat: Text.RichText
            clip: true
            color: Theme.text
            font.pixelSize: CommonTextStyle.subheadline.pixelSize
            font.weight: Font.DemiBold
            maximumLineCount: 1
            onLinkActivated: link => nameRenderer.activate(link)

            HoverHandler {
                cursorShape: name.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
            }
        }

        TimeText {
            id: time
            visible: !root.twoLines
            x: name.width + 6
            width: Math.min(implicitWidth, parent.width - name.width - 6)
            // On the name's baseline, as both lines are laid out: a name in
            // Chinese or Japanese sets its line lower than the item reports.
            y: nameBaseline.offset - timeBaseline.offset
        }

        RichTextBaseline {
            id: nameBaseline
            text: name.text
            font: name.font
        }
        RichTextBaseline {
            id: timeBaseline
            text: time.text
            font: time.font
        }

        TimeText {
            id: timeBelow
            visible: root.twoLines
            y: name.height
            width: Math.min(implicitWidth, parent.width)
        }
    }

    // The time, which cycles its form on a tap.
    component TimeText: Text {
        text: timeRenderer.markup
        textFormat: Text.RichText
        clip: true
        color: Theme.secondaryText
        font.pixelSize: CommonTextStyle.footnote.pixelSize
        maximumLineCount: 1

        TapHandler {
            gesturePolicy: TapHandler.ReleaseWithinBounds
            onTapped: root.timeForm = root.builder.nextTimeForm(root.timeForm)
        }
    }
}
