pragma ComponentBehavior: Bound
import QtQuick
import Tavlo.WidgetViews

// One status: the name line over the text, and its photo beside them when
// one is drawn. The photo then stands in for the photo symbol and the time.
Item {
    id: cell

    required property widgetCell status
    required property int textLimit
    required property string photoLabel
    required property string photoSymbolSource
    required property color primaryColor
    required property color secondaryColor

    signal opened(url link)

    readonly property bool drawsPhoto: status.thumbnail !== ""

    // From the texts' own heights, which are known at once, so the view can
    // measure a cell before it is first laid out.
    implicitHeight: Math.max(nameLine.height + bodyText.implicitHeight, drawsPhoto ? thumbnail.height : 0)

    Item {
        id: texts

        anchors.left: parent.left
        anchors.right: cell.drawsPhoto ? thumbnail.left : parent.right
        anchors.rightMargin: cell.drawsPhoto ? 8 : 0
        height: cell.implicitHeight

        Item {
            id: nameLine

            width: parent.width
            height: nameText.implicitHeight

            Text {
                id: nameText

                // The name gives way before the time does.
                width: Math.min(implicitWidth, nameLine.width - timeText.implicitWidth
                    - (timeText.text !== "" ? 6 : 0) - (photoSymbol.visible ? photoSymbol.width + 6 : 0))
                text: cell.status.name
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                color: cell.secondaryColor
                font.pixelSize: 12
                font.weight: Font.DemiBold
                lineHeightMode: Text.FixedHeight
                lineHeight: 14
            }

            Image {
                id: photoSymbol

                visible: cell.status.photoSymbol
                anchors.left: nameText.right
                anchors.leftMargin: 6
                anchors.verticalCenter: nameText.verticalCenter
                width: 13
                height: 13
                sourceSize.width: 26
                sourceSize.height: 26
                source: visible ? cell.photoSymbolSource : ""
                cache: false
                Accessible.role: Accessible.Graphic
                Accessible.name: cell.photoLabel
            }

            Text {
                id: timeText

                anchors.right: parent.right
                anchors.baseline: nameText.baseline
                text: cell.status.time
                textFormat: Text.PlainText
                maximumLineCount: 1
                color: cell.secondaryColor
                font.pixelSize: 12
                font.weight: Font.DemiBold
                lineHeightMode: Text.FixedHeight
                lineHeight: 14
            }
        }

        Text {
            id: bodyText

            anchors.top: nameLine.bottom
            width: parent.width
            text: cell.status.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: cell.textLimit
            elide: Text.ElideRight
            color: cell.primaryColor
            font.pixelSize: 15
            // Latin and CJK lines alike, so cells of either kind stack the same.
            lineHeightMode: Text.FixedHeight
            lineHeight: 18
        }
    }

    Image {
        id: thumbnail

        visible: cell.drawsPhoto
        anchors.right: parent.right
        anchors.top: parent.top
        width: 48
        height: 48
        source: cell.status.thumbnail
        cache: false
        smooth: true
        Accessible.role: Accessible.Graphic
        Accessible.name: cell.photoLabel
    }

    MouseArea {
        anchors.fill: parent
        enabled: cell.visible && cell.status.linked
        cursorShape: Qt.PointingHandCursor
        onClicked: cell.opened(cell.status.link)
    }
}
