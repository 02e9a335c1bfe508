pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// One message of a conversation under its separator line: the signed-in
// user's on the right, filled with the slice of the view's gradient behind
// it, the other user's on the left. Links open through the router. A tap on
// a message whose send failed sends it again; a long press, a right click or
// the menu key offers copy and delete.
Item {
    id: root

    required property string text
    required property bool isMine
    required property bool resendable
    required property messageSeparator separator
    // The list the bubble scrolls in, whose visible part the gradient spans,
    // and the bubble's top within the list's content.
    required property Flickable view
    required property real contentTop
    // A LinkActivationHandler, which has no QML name to declare it with.
    required property QtObject linkHandler
    property bool selected: false

    signal resendRequested
    signal menuRequested(Item at)

    implicitHeight: column.implicitHeight

    readonly property real maxBubbleWidth: Math.round(width * 0.8) - 32

    function activate() {
        if (root.resendable)
            root.resendRequested();
    }

    Column {
        id: column
        width: parent.width

        Text {
            width: parent.width
            visible: root.separator.shown
            topPadding: 4
            bottomPadding: 4
            leftPadding: 24
            rightPadding: 24
            text: root.separator.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: root.separator.alignment
            font: CommonTextStyle.footnote.font
            color: root.resendable ? Theme.error : Theme.secondaryText
        }

        Item {
            width: parent.width
            height: bubble.height + 8

            Rectangle {
                id: bubble
                objectName: "bubble"
                x: root.isMine ? parent.width - width - 16 : 16
                y: 4
                width: Math.min(root.maxBubbleWidth, body.implicitWidth + 24)
                height: body.height + 24
                radius: 18
                color: Theme.surfaceContainerHigh
                gradient: root.isMine ? slice : null
                border.width: root.selected ? 2 : 0
                border.color: Theme.primary

                BubbleGradient {
                    id: fill
                    topColor: Theme.primaryContainer
                    bottomColor: Theme.tertiaryContainer
                    top: root.contentTop + bubble.parent.y + bubble.y - root.view.contentY
                    height: bubble.height
                    viewHeight: root.view.height
                }
                Gradient {
                    id: slice
                    GradientStop {
                        position: 0
                        color: fill.firstColor
                    }
                    GradientStop {
                        position: fill.topStop
                        color: fill.topStopColor
                    }
                    GradientStop {
                        position: fill.bottomStop
                        color: fill.bottomStopColor
                    }
                    GradientStop {
                        position: 1
                        color: fill.lastColor
                    }
                }

                StatusText {
                    id: body
                    x: 12
                    y: 12
                    width: Math.min(implicitWidth, root.maxBubbleWidth - 24)
                    message: root.text
                    handler: root.linkHandler // qmllint disable type
                    color: root.isMine ? Theme.onPrimaryContainer : Theme.text
                    onTapped: root.activate()

                    TapHandler {
                        acceptedButtons: Qt.RightButton
                        onTapped: root.menuRequested(bubble)
                    }
                    TapHandler {
                        acceptedButtons: Qt.LeftButton
                        onLongPressed: root.menuRequested(bubble)
                    }
                }
                TapHandler {
                    onTapped: root.activate()
                    onLongPressed: root.menuRequested(bubble)
                }
                TapHandler {
                    acceptedButtons: Qt.RightButton
                    onTapped: root.menuRequested(bubble)
                }
            }
        }
    }
}
