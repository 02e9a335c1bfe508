pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// The palettes (or the scheme variants of the seed colour) as cards in a
// horizontal strip: each a miniature status row in its colours, a row of
// colour dots, its name, and a check on the chosen one. The strip starts
// where the last one was left and scrolls to a newly chosen card when it is
// out of view.
Flickable {
    id: root

    required property SettingsPageController controller

    // Set once the strip is placed at its starting offset.
    property bool placed: false
    property int revealedIndex: root.controller.selectedCardIndex

    function place() {
        if (root.placed || root.width <= 0 || row.width <= 0)
            return
        root.contentX = Math.max(0, Math.min(root.controller.initialStripOffset, root.contentWidth - root.width))
        root.placed = true
    }

    function reveal() {
        const target = root.controller.revealOffset(root.contentX, root.width, root.contentWidth - root.width)
        if (target < 0)
            return
        scroll.to = target
        scroll.restart()
    }

    implicitHeight: 140
    contentWidth: row.width + 16
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    onWidthChanged: root.place()
    onContentWidthChanged: root.place()
    onContentXChanged: if (root.placed && !scroll.running) root.controller.rememberStripOffset(root.contentX)

    Connections {
        target: root.controller
        function onPaletteCardsChanged() {
            if (root.controller.selectedCardIndex === root.revealedIndex)
                return
            root.revealedIndex = root.controller.selectedCardIndex
            root.reveal()
        }
    }

    NumberAnimation {
        id: scroll
        target: root
        property: "contentX"
        duration: 300
        easing.type: Easing.OutCubic
        onStopped: root.controller.rememberStripOffset(root.contentX)
    }

    Row {
        id: row
        leftPadding: 16
        spacing: 10
        height: root.height

        Repeater {
            model: root.controller.paletteCards

            delegate: AbstractButton {
                id: cardButton

                required property int index
                required property paletteCard modelData

                width: 100
                height: row.height
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.RadioButton
                Accessible.checked: cardButton.modelData.selected
                Accessible.name: cardButton.modelData.caption
                onClicked: root.controller.chooseCard(cardButton.index)

                contentItem: Column {
                    spacing: 6
                    topPadding: 6

                    PaletteMockItem {
                        width: cardButton.width
                        height: 84
                        card: cardButton.modelData
                        photoStyle: Preferences.timelinePhotoStyle
                        noAvatar: Preferences.timelineNoAvatar
                        classic: Preferences.timelineClassicMode
                        border.width: cardButton.modelData.selected || cardButton.visualFocus ? 2 : 1
                        border.color: cardButton.modelData.selected || cardButton.visualFocus
                                      ? Theme.primary : cardButton.modelData.outline

                        Rectangle {
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            anchors.margins: 5
                            width: 18
                            height: 18
                            radius: 9
                            visible: cardButton.modelData.selected
                            color: Theme.primary
                            AppIcon {
                                anchors.centerIn: parent
                                name: "check"
                                size: 14
                                color: Theme.onPrimary
                            }
                        }
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 4
                        Repeater {
                            model: cardButton.modelData.dots
                            delegate: Rectangle {
                                required property color modelData
                                width: 10
                                height: 10
                                radius: 5
                                color: modelData
                                border.color: Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.15)
                            }
                        }
                    }
                    Text {
                        width: cardButton.width
                        text: cardButton.modelData.caption
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        font: CommonTextStyle.caption1.font
                        color: cardButton.modelData.selected ? Theme.primary : Theme.onSurfaceVariant
                    }
                }
            }
        }
    }
}
