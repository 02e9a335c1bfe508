pragma ComponentBehavior: Bound
import QtQuick
import Tavlo.WidgetViews

// A widget of one family: the header row and as many statuses as fit, on the
// container background or, in the small family, on its darkened photo. The
// view measures its cells and lets the content choose the arrangement.
Item {
    id: view

    required property BrowseWidgetContent content
    // Set by the host from the desktop's colour scheme.
    property bool dark: false

    // A tap on a cell (its status) or anywhere else (the widget's source).
    signal opened(url link)

    readonly property bool onBackdrop: content.backdrop !== ""
    readonly property color primaryColor: onBackdrop ? "#ffffff" : dark ? "#ffffff" : "#000000"
    readonly property color secondaryColor: onBackdrop ? Qt.rgba(1, 1, 1, 0.85)
        : dark ? Qt.rgba(235 / 255, 235 / 255, 245 / 255, 0.6) : Qt.rgba(60 / 255, 60 / 255, 67 / 255, 0.6)
    readonly property string photoSymbolSource: content.symbolSource("photo", secondaryColor)

    function measure() {
        const smallCells = [];
        for (let i = 0; i < smallMeasures.count; ++i)
            smallCells.push(smallMeasures.itemAt(i).implicitHeight);
        const cells = [];
        const measured = content.twoColumns ? leftCells : listCells;
        for (let j = 0; j < measured.count; ++j)
            cells.push(measured.itemAt(j).implicitHeight);
        content.arrange(header.implicitHeight, smallCells, cells, body.height);
    }

    width: content.size.width
    height: content.size.height

    Component.onCompleted: measureSoon.restart()

    // Measures once after a burst of changes, on the next turn of the event loop.
    Timer {
        id: measureSoon

        interval: 0
        onTriggered: view.measure()
    }

    Connections {
        target: view.content
        function onEntryChanged() { measureSoon.restart(); }
    }

    Rectangle {
        anchors.fill: parent
        radius: view.content.cornerRadius
        color: view.dark ? "#1c1c1e" : "#ffffff"

        // The tertiary fill over the base colour.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: view.dark ? Qt.rgba(118 / 255, 118 / 255, 128 / 255, 0.24)
                : Qt.rgba(118 / 255, 118 / 255, 128 / 255, 0.12)
        }
    }

    Image {
        anchors.fill: parent
        visible: view.onBackdrop
        source: view.content.backdrop
        cache: false
        smooth: true
    }

    MouseArea {
        anchors.fill: parent
        enabled: view.content.hasWidgetUrl
        cursorShape: Qt.PointingHandCursor
        onClicked: view.opened(view.content.widgetUrl)
    }

    Item {
        id: body

        anchors.fill: parent
        anchors.margins: view.content.margin
        clip: true

        HeaderRow {
            id: header

            width: parent.width
            title: view.content.title
            symbolSource: view.content.symbolSource(view.content.symbol, view.primaryColor)
            textColor: view.primaryColor
            onImplicitHeightChanged: measureSoon.restart()
        }

        Text {
            visible: view.content.empty
            anchors.fill: parent
            anchors.topMargin: header.height + 8
            text: view.content.emptyText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: view.secondaryColor
            font.pixelSize: 13
        }

        // The small family: its one status at the chosen number of lines.
        Repeater {
            model: view.content.small ? view.content.cells : []

            delegate: StatusCell {
                required property widgetCell modelData

                y: header.height + 8
                width: body.width
                status: modelData
                textLimit: view.content.textLimit
                photoLabel: view.content.photoLabel
                photoSymbolSource: view.photoSymbolSource
                primaryColor: view.primaryColor
                secondaryColor: view.secondaryColor
            }
        }

        // The same status at every candidate number of lines, only measured.
        Repeater {
            id: smallMeasures

            model: view.content.small && !view.content.empty ? view.content.smallLineCounts : []

            delegate: StatusCell {
                required property int modelData

                visible: false
                width: body.width
                status: view.content.cells[0]
                textLimit: modelData
                photoLabel: view.content.photoLabel
                photoSymbolSource: view.photoSymbolSource
                primaryColor: view.primaryColor
                secondaryColor: view.secondaryColor
                onImplicitHeightChanged: measureSoon.restart()
            }
        }

        // Medium, large and extra large portrait: one column of cells.
        Column {
            y: header.height + 8
            width: parent.width
            spacing: 8

            Repeater {
                id: listCells

                model: !view.content.small && !view.content.twoColumns ? view.content.cells : []

                delegate: StatusCell {
                    required property widgetCell modelData
                    required property int index

                    visible: index < view.content.shownStatuses
                    width: body.width
                    status: modelData
                    textLimit: 2
                    photoLabel: view.content.photoLabel
                    photoSymbolSource: view.photoSymbolSource
                    primaryColor: view.primaryColor
                    secondaryColor: view.secondaryColor
                    onImplicitHeightChanged: measureSoon.restart()
                    onOpened: link => view.opened(link)
                }
            }
        }

        // Extra large: two columns, the first rows statuses on the left.
        Row {
            y: header.height + 8
            spacing: view.content.margin

            Column {
                width: (body.width - view.content.margin) / 2
                spacing: 8

                Repeater {
                    id: leftCells

                    model: view.content.twoColumns ? view.content.cells : []

                    delegate: StatusCell {
                        required property widgetCell modelData
                        required property int index

                        visible: index < view.content.rows
                        width: (body.width - view.content.margin) / 2
                        status: modelData
                        textLimit: 2
                        photoLabel: view.content.photoLabel
                        photoSymbolSource: view.photoSymbolSource
                        primaryColor: view.primaryColor
                        secondaryColor: view.secondaryColor
                        onImplicitHeightChanged: measureSoon.restart()
                        onOpened: link => view.opened(link)
                    }
                }
            }

            Column {
                width: (body.width - view.content.margin) / 2
                spacing: 8

                Repeater {
                    model: view.content.twoColumns ? view.content.cells : []

                    delegate: StatusCell {
                        required property widgetCell modelData
                        required property int index

                        visible: index >= view.content.rows && index < view.content.shownStatuses
                        width: (body.width - view.content.margin) / 2
                        status: modelData
                        textLimit: 2
                        photoLabel: view.content.photoLabel
                        photoSymbolSource: view.photoSymbolSource
                        primaryColor: view.primaryColor
                        secondaryColor: view.secondaryColor
                        onOpened: link => view.opened(link)
                    }
                }
            }
        }
    }
}
