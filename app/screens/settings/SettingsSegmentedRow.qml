pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// A settings row: the title, a line under it (the chosen option's label or
// description), and the options as a segmented toggle. Left and Right move
// the choice. A tap anywhere on the row, an option included, is told by
// rowTapped, which the hidden controls count.
Column {
    id: root

    property string title
    property string subtitle
    property string footnote
    required property list<string> labels
    // The options' icon names, where they have one.
    property list<string> icons
    property int current: -1
    // Draws each label in the text size of its option (the text size row).
    property SettingsPageController sizedSamples: null

    signal chosen(int index)
    signal rowTapped

    width: parent ? parent.width : 320
    topPadding: 12
    bottomPadding: 12
    spacing: 8

    // Taps beside the options; the options tell their own.
    TapHandler {
        onTapped: root.rowTapped()
    }

    Text {
        width: parent.width - 32
        x: 16
        text: root.title
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        font.family: CommonTextStyle.body.font.family
        font.pixelSize: CommonTextStyle.body.font.pixelSize
        font.bold: true
        color: Theme.onSurface
    }
    Text {
        width: parent.width - 32
        x: 16
        visible: text.length > 0
        text: root.subtitle
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font: CommonTextStyle.subheadline.font
        color: Theme.onSurfaceVariant
    }
    Rectangle {
        id: track
        objectName: "segmentedTrack"
        x: 16
        width: parent.width - 32
        height: 40
        radius: 20
        color: Theme.surfaceContainerHigh
        activeFocusOnTab: true
        Accessible.role: Accessible.PageTabList
        Accessible.name: root.title
        Keys.onLeftPressed: if (root.current > 0) root.chosen(root.current - 1)
        Keys.onRightPressed: if (root.current < root.labels.length - 1) root.chosen(root.current + 1)

        Rectangle {
            anchors.fill: parent
            visible: track.activeFocus
            radius: track.radius
            color: "transparent"
            border.width: 2
            border.color: Theme.primary
        }

        Row {
            id: optionRow
            anchors.fill: parent
            anchors.margins: 3

            Repeater {
                id: options
                model: root.labels

                delegate: AbstractButton {
                    id: option

                    required property int index
                    required property string modelData
                    readonly property bool chosen: root.current === option.index
                    // The room the label and its icon need.
                    implicitWidth: label.implicitWidth + (icon.visible ? 22 : 0) + 16
                    // That and an equal share of the rest; in a row too narrow
                    // for the labels, a share of the row as large as its need.
                    width: {
                        let needed = 0;
                        for (let i = 0; i < options.count; ++i) {
                            const other = options.itemAt(i);
                            if (!other)
                                return optionRow.width / root.labels.length;
                            needed += other.implicitWidth;
                        }
                        const spare = optionRow.width - needed;
                        return spare >= 0 ? option.implicitWidth + spare / options.count
                                          : optionRow.width * option.implicitWidth / needed;
                    }
                    height: parent.height
                    text: option.modelData
                    focusPolicy: Qt.NoFocus
                    checkable: true
                    checked: option.chosen
                    Accessible.name: option.modelData
                    onClicked: {
                        root.rowTapped()
                        root.chosen(option.index)
                    }

                    background: Rectangle {
                        radius: height / 2
                        color: option.chosen ? Theme.primary : option.hovered
                               ? Qt.rgba(Theme.onSurface.r, Theme.onSurface.g, Theme.onSurface.b, 0.06) : "transparent"
                    }
                    contentItem: Item {
                        Row {
                            anchors.centerIn: parent
                            width: Math.min(implicitWidth, parent.width)
                            spacing: 4
                            AppIcon {
                                id: icon
                                anchors.verticalCenter: parent.verticalCenter
                                visible: name.length > 0
                                name: root.icons.length > option.index ? root.icons[option.index] : ""
                                size: 18
                                color: label.color
                            }
                            Text {
                                id: label
                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.min(implicitWidth, option.width - 8 - (icon.visible ? 22 : 0))
                                text: option.modelData
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font: root.sizedSamples ? root.sizedSamples.textSizeSample(option.index)
                                                        : CommonTextStyle.footnote.font
                                color: option.chosen ? Theme.onPrimary : Theme.onSurface
                            }
                        }
                    }
                }
            }
        }
    }
    Text {
        width: parent.width - 32
        x: 16
        visible: text.length > 0
        text: root.footnote
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font: CommonTextStyle.footnote.font
        color: Theme.onSurfaceVariant
    }
}
