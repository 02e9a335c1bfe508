pragma ComponentBehavior: Bound
import QtQuick

// The widget's title on one line, and its source's symbol at the far end.
Item {
    id: header

    required property string title
    required property string symbolSource
    required property color textColor

    implicitHeight: Math.max(titleText.implicitHeight, symbol.height)

    Text {
        id: titleText

        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, header.width - symbol.width - 4)
        text: header.title
        textFormat: Text.PlainText
        maximumLineCount: 1
        elide: Text.ElideRight
        color: header.textColor
        font.pixelSize: 15
        font.weight: Font.DemiBold
        // The system font's own line height, whichever face draws the glyphs.
        lineHeightMode: Text.FixedHeight
        lineHeight: 18
    }

    Image {
        id: symbol

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 14
        height: 14
        sourceSize.width: 28
        sourceSize.height: 28
        source: header.symbolSource
        cache: false
    }
}
