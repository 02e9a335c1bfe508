pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// Status text from the parser's spans (or plain text with web links) in the
// shared styles: mentions, tags and links in the palette's colours, tapped
// and hovered by span. Selectable where a screen asks for it.
TextEdit {
    id: root

    property alias spans: renderer.spans
    property alias message: renderer.message
    property alias disableOnTap: renderer.disableOnTap
    property alias handler: renderer.handler
    property bool selectable: false
    // A span was followed; the alert closes itself on it.
    signal spanActivated
    // A click on the text away from its spans, for what holds the text: the
    // text item keeps every click from the items under it.
    signal tapped

    readOnly: true
    selectByMouse: selectable
    activeFocusOnPress: selectable
    textFormat: TextEdit.RichText
    wrapMode: TextEdit.Wrap
    color: Theme.text
    selectionColor: Theme.primaryContainer
    selectedTextColor: Theme.onPrimaryContainer
    font: CommonTextStyle.body.font
    text: renderer.markup

    StatusTextRenderer {
        id: renderer
        textStyles: CommonTextStyle
        mentionColor: Theme.mention
        tagColor: Theme.tag
        linkColor: Theme.link
        secondaryColor: Theme.secondaryText
        textColor: root.color
        hoveredLink: root.hoveredLink
    }

    onLinkActivated: link => {
        if (renderer.activate(link))
            root.spanActivated()
    }

    TapHandler {
        enabled: !root.selectable
        onTapped: point => {
            if (root.linkAt(point.position.x, point.position.y).length === 0)
                root.tapped()
        }
    }

    HoverHandler {
        cursorShape: root.hoveredLink.length > 0 ? Qt.PointingHandCursor
                     : root.selectable ? Qt.IBeamCursor : Qt.ArrowCursor
    }
}
