pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// The GIF maker: the user picks up to ten seconds of a video, previews them
// and makes a GIF, sharper or smoother, which goes back to the page that
// opened this one. Always dark.
Page {
    id: page

    // What the page is made with: the router (back, and the way back with
    // the GIF), the page's key and the GIF maker's state.
    required property MainRouter router
    required property string pageKey
    required property TrimmerViewState viewState

    function goBack() {
        if (page.router && !page.viewState.busy)
            page.router.pop()
    }

    function promptAndSave() {
        CommonUI.showAlert(page, qsTrId("trimmer-create-gif-message"), {
            "title": qsTrId("trimmer-create-gif"),
            "actions": [sharperButton.createObject(page), smootherButton.createObject(page),
                cancelButton.createObject(page)]
        })
    }

    Component {
        id: sharperButton
        AlertButtonItem {
            title: qsTrId("trimmer-sharper")
            type: AlertButtonType.Primary
            onTriggered: page.viewState.saveVideo(true)
        }
    }
    Component {
        id: smootherButton
        AlertButtonItem {
            title: qsTrId("trimmer-smoother")
            type: AlertButtonType.Primary
            onTriggered: page.viewState.saveVideo(false)
        }
    }
    Component {
        id: cancelButton
        AlertButtonItem {
            title: qsTrId("common-cancel")
        }
    }
    Component {
        id: okButton
        AlertButtonItem {
            title: qsTrId("common-ok")
        }
    }

    Connections {
        target: page.viewState
        function onBusyChanged() {
            if (page.viewState.busy)
                CommonUI.showLoading(page, qsTrId("trimmer-creating-gif"))
            else
                CommonUI.hideLoading()
        }
        function onFailed(title: string, message: string) {
            CommonUI.showAlert(page, message, {
                "title": title,
                "actions": [okButton.createObject(page)]
            })
        }
    }

    background: Rectangle {
        color: "black"
    }
    header: CommonAppBar {
        title: qsTrId("trimmer-title")
        // Always dark: no glass, which follows the light theme.
        glass: false
        frosted: false
        backgroundColor: Theme.forcedDark.surface
        foregroundColor: Theme.forcedDark.onSurface
        automaticallyImplyLeading: page.router !== null
        onBackRequested: page.goBack()

        ToolButton {
            objectName: "trimmerCreateGif"
            enabled: !page.viewState.busy
            icon.source: "image://icon/gif?color=" + encodeURIComponent(Theme.forcedDark.onSurface.toString())
            Accessible.name: qsTrId("trimmer-create-gif")
            ToolTip.visible: hovered || visualFocus
            ToolTip.text: qsTrId("trimmer-create-gif")
            onClicked: page.promptAndSave()
        }
    }

    VideoViewer {
        objectName: "trimmerPreview"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: controls.top
        anchors.margins: 16
        trimmer: page.viewState.trimmer
    }

    Item {
        id: controls
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        height: playButton.height + 16 + strip.height

        AbstractButton {
            id: playButton
            objectName: "trimmerPlay"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            width: 44
            height: 44
            Accessible.name: page.viewState.playing ? qsTrId("trimmer-pause") : qsTrId("trimmer-play")
            ToolTip.visible: hovered || visualFocus
            ToolTip.text: Accessible.name
            background: Rectangle {
                radius: 8
                color: Qt.rgba(0, 0, 0, 0.54)
                border.color: "white"
                border.width: playButton.visualFocus ? 1 : 0
            }
            contentItem: Item {
                AppIcon {
                    anchors.centerIn: parent
                    name: page.viewState.playing ? "pause" : "play"
                    color: "white"
                    size: 32
                }
            }
            onClicked: page.viewState.togglePlayback()
        }

        TrimViewer {
            id: strip
            objectName: "trimmerStrip"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            height: 44
            selection: page.viewState.selection
            scrubberPos: page.viewState.scrubberPos
        }

        Rectangle {
            id: rangeLabel
            objectName: "trimmerRangeLabel"
            readonly property real centre: strip.x + strip.padding + page.viewState.selectionCentre * strip.stripWidth
            x: Math.max(0, Math.min(parent.width - width, centre - width / 2))
            anchors.bottom: strip.top
            anchors.bottomMargin: 6
            width: labelText.implicitWidth + 20
            height: labelText.implicitHeight + 8
            radius: 4
            color: Qt.rgba(0, 0, 0, 0.87)
            opacity: page.viewState.dragging ? 1 : 0
            visible: opacity > 0

            Behavior on opacity {
                NumberAnimation {
                    duration: 150
                    easing.type: Easing.Linear
                }
            }

            Text {
                id: labelText
                anchors.centerIn: parent
                text: page.viewState.rangeLabel
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 13
            }
        }
    }
}
