pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// A list row the user swipes aside to delete it: the row follows the pointer
// over the delete colour; once let go, its owner decides from released()
// whether it slides back (settle) or out to ask for the deletion (commit).
// Asked, it waits at the side until settle() (cancelled) or collapse() (gone:
// it closes over 300 ms).
Item {
    id: root

    default property alias content: slider.data
    property bool swipeEnabled: true
    property bool collapsing: false

    // Let go at this share of the row's width: negative from end to start.
    signal released(real signedFraction)
    signal deleteRequested

    // Out to the side it was swiped to, asking for the deletion.
    function commit() {
        slide.stop()
        slide.to = slider.x > 0 ? root.width : -root.width
        slide.start()
        root.deleteRequested()
    }
    // Back into place: the deletion was cancelled.
    function settle() {
        slide.stop()
        slide.to = 0
        slide.start()
    }
    // Gone for good.
    function collapse() {
        heightChange.enabled = true
        collapsing = true
    }
    // The deletion failed: the row is still there.
    function restore() {
        collapsing = false
        settle()
    }

    implicitHeight: collapsing ? 0 : slider.childrenRect.height
    clip: true
    // Only its going and coming back move: content that grows (a photo
    // loaded) shows at once.
    Behavior on implicitHeight {
        id: heightChange
        enabled: false
        NumberAnimation {
            duration: 300
            easing.type: Easing.OutCubic
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: slider.x !== 0
        color: Theme.error

        Text {
            anchors.verticalCenter: parent.verticalCenter
            x: slider.x > 0 ? 20 : parent.width - width - 20
            text: qsTrId("common-delete")
            textFormat: Text.PlainText
            font: CommonTextStyle.headline.font
            color: Theme.onError
        }
    }

    Item {
        id: slider
        objectName: "dismissibleSlider"
        width: root.width
        height: childrenRect.height
    }

    DragHandler {
        target: null
        enabled: root.swipeEnabled && !root.collapsing
        yAxis.enabled: false
        onTranslationChanged: if (active) slider.x = translation.x
        onActiveChanged: {
            if (!active)
                root.released(root.width > 0 ? slider.x / root.width : 0)
        }
    }

    NumberAnimation {
        id: slide
        target: slider
        property: "x"
        duration: 200
        easing.type: Easing.OutCubic
    }
}
