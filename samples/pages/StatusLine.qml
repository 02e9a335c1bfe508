import QtQuick
import Tavlo

// A status text as every screen draws it: the parser's spans as escaped
// markup in the palette's colours, mentions and tags bold.
Text {
    id: line

    property var spans: []

    text: renderer.markup
    textFormat: Text.RichText
    wrapMode: Text.Wrap
    color: Theme.text
    linkColor: Theme.link

    StatusTextRenderer {
        id: renderer
        spans: line.spans
        textStyles: CommonTextStyle
        mentionColor: Theme.mention
        tagColor: Theme.tag
        linkColor: Theme.link
        secondaryColor: Theme.secondaryText
        hoveredLink: line.hoveredLink
    }
}
