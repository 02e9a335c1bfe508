pragma ComponentBehavior: Bound
import QtQuick
import Tavlo
import TavloSamples

// A status text drawn span by span in the palette's colours: mentions and
// tags bold, links plain. Each span is plain text, so nothing from the
// service is read as markup.
Flow {
    id: line

    property var spans: []

    spacing: 0

    Repeater {
        model: line.spans
        Text {
            required property var modelData
            readonly property int role: modelData.role
            text: modelData.text
            textFormat: Text.PlainText
            font.pixelSize: 16
            font.bold: role === StatusSpan.Mentions || role === StatusSpan.Tag
            font.underline: role === StatusSpan.Link
            color: role === StatusSpan.Mentions ? Theme.mention
                 : role === StatusSpan.Tag ? Theme.tag
                 : role === StatusSpan.Link ? Theme.link : Theme.text
        }
    }
}
