pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// The logger's recent events as they were when the page opened, in their
// level's colour, filtered by a lowest level and a text. The list follows its
// end; scrolled away, a button brings it back. The refresh button takes the
// events logged since.
Page {
    id: page

    // What the page is made with: the router and the console's state.
    required property MainRouter router
    required property LogConsoleState logConsole

    // Inside a sheet: a close button instead of back.
    property bool modal: false

    signal closeRequested

    function close() {
        if (page.modal)
            page.closeRequested();
        else if (page.router)
            page.router.pop();
    }

    function iconSource(name) {
        return "image://icon/" + name + "?color=" + encodeURIComponent(Theme.onSurface.toString());
    }

    background: Rectangle {
        color: Theme.background
    }
    header: CommonAppBar {
        id: appBar
        title: qsTrId("log-console-title")
        automaticallyImplyLeading: !page.modal && page.router !== null
        onBackRequested: page.close()

        ToolButton {
            objectName: "consoleRefresh"
            icon.source: page.iconSource("refresh")
            display: AbstractButton.IconOnly
            text: qsTrId("log-console-refresh")
            Accessible.name: text
            ToolTip.visible: hovered || visualFocus
            ToolTip.text: text
            onClicked: page.logConsole.refresh()
        }
        ToolButton {
            objectName: "consoleLarger"
            icon.source: page.iconSource("add")
            display: AbstractButton.IconOnly
            text: qsTrId("log-console-larger")
            Accessible.name: text
            ToolTip.visible: hovered || visualFocus
            ToolTip.text: text
            onClicked: page.logConsole.increaseFontSize()
        }
        ToolButton {
            objectName: "consoleSmaller"
            icon.source: page.iconSource("remove")
            display: AbstractButton.IconOnly
            text: qsTrId("log-console-smaller")
            Accessible.name: text
            ToolTip.visible: hovered || visualFocus
            ToolTip.text: text
            onClicked: page.logConsole.decreaseFontSize()
        }
    }
    ToolButton {
        objectName: "consoleClose"
        parent: appBar
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        visible: page.modal
        icon.source: page.iconSource("close")
        Accessible.name: qsTrId("common-close")
        ToolTip.visible: hovered
        ToolTip.text: qsTrId("common-close")
        onClicked: page.close()
    }
    footer: LogConsoleBar {
        logConsole: page.logConsole
    }

    // The events' own colours are drawn for a light ground.
    Rectangle {
        anchors.fill: parent
        color: "#e0e0e0"
    }
    ListView {
        id: events
        objectName: "consoleEvents"

        // A list shorter than the view is at its end; one not laid out yet
        // says nothing.
        function reportPosition() {
            if (events.height > 0)
                page.logConsole.reportScrollPosition(events.atYEnd || events.contentHeight <= events.height);
        }

        function scrollToEnd() {
            page.logConsole.beginScrollToEnd();
            toEnd.to = Math.max(events.originY, events.originY + events.contentHeight - events.height);
            toEnd.restart();
        }

        anchors.fill: parent
        clip: true
        model: page.logConsole.events
        // Wider than the window: the framed lines keep their shape.
        contentWidth: 1600
        flickableDirection: Flickable.HorizontalAndVerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        ScrollBar.horizontal: ScrollBar {}
        onContentYChanged: events.reportPosition()
        onHeightChanged: events.reportPosition()
        onContentHeightChanged: events.reportPosition()

        delegate: Text {
            required property string richText
            required property int level

            width: 1600
            text: richText
            textFormat: Text.RichText
            font.family: "monospace"
            font.pixelSize: page.logConsole.fontSize
            color: "black"
        }

        NumberAnimation {
            id: toEnd
            target: events
            property: "contentY"
            duration: 500
            easing.type: Easing.Bezier
            easing.bezierCurve: [0, 0, 0.58, 1, 1, 1]
            onFinished: page.logConsole.endScrollToEnd()
        }
        Connections {
            target: page.logConsole

            function onScrollToEndRequested() {
                events.scrollToEnd();
            }
        }
    }
    RoundButton {
        objectName: "consoleToEnd"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        icon.source: page.iconSource("arrow-down")
        display: AbstractButton.IconOnly
        text: qsTrId("log-console-to-end")
        Accessible.name: text
        ToolTip.visible: hovered || visualFocus
        ToolTip.text: text
        opacity: page.logConsole.followsEnd ? 0 : 1
        visible: opacity > 0
        onClicked: events.scrollToEnd()

        Behavior on opacity {
            NumberAnimation {
                duration: 150
            }
        }
    }
}
