pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavlo

// Every control of the style in the current theme, the palette's roles as
// swatches, a status line with a mention, a tag and a link, and the forced
// dark colours.
Page {
    id: page

    required property var fixture
    // The parsed status whose text holds a mention, a tag and a link.
    readonly property var status: fixture.statuses_home_timeline.find(
        s => s.item.status.id === "Mn4bVc8XzAq")
    // Set once the page is in its window, where popups can open.
    property bool presented: false

    padding: 24

    RowLayout {
        anchors.fill: parent
        spacing: 32

        ColumnLayout {
            Layout.preferredWidth: 440
            Layout.maximumWidth: 440
            Layout.alignment: Qt.AlignTop
            spacing: 14

            Label {
                text: Theme.paletteName + (Theme.dark ? "  ·  dark" : "  ·  light")
                font.pixelSize: 20
                font.bold: true
            }
            Row {
                spacing: 10
                Button { text: qsTrId("common-ok"); highlighted: true }
                Button { id: focusedButton; text: qsTrId("common-cancel") }
                Button { text: qsTrId("common-delete"); flat: true }
                Button { text: qsTrId("common-search"); enabled: false }
            }
            Row {
                topPadding: 28
                spacing: 10
                ToolButton { text: "\u2630" }
                ToolButton { text: "\u2605"; checkable: true; checked: true }
                Button {
                    text: qsTrId("common-settings")
                    ToolTip.text: qsTrId("common-refresh-failed")
                    ToolTip.visible: page.presented
                }
            }
            TextField {
                Layout.fillWidth: true
                placeholderText: qsTrId("common-keyword-hint")
            }
            TextField {
                Layout.fillWidth: true
                text: qsTrId("common-sending")
            }
            TextArea {
                Layout.fillWidth: true
                text: qsTrId("common-delete-post-question")
                wrapMode: TextEdit.Wrap
            }
            RowLayout {
                spacing: 16
                Switch {
                    Layout.fillWidth: true
                    text: qsTrId("common-hide-filtered-content")
                    checked: true
                }
                Switch { checked: false }
            }
            RowLayout {
                spacing: 16
                CheckBox { text: qsTrId("common-favorites"); checked: true }
                CheckBox { text: qsTrId("common-posts") }
            }
            RowLayout {
                spacing: 16
                Slider { Layout.fillWidth: true; value: 0.4 }
                Slider { Layout.preferredWidth: 100; value: 0.7; enabled: false }
                BusyIndicator { running: true }
            }
            Hairline {
                Layout.fillWidth: true
            }
            StatusLine {
                Layout.fillWidth: true
                spans: page.status ? page.status.contentSpans : []
            }
            Hairline {
                Layout.fillWidth: true
            }
            Label {
                text: qsTrId("common-count-items", 3) + "  \u2605"
                color: Theme.secondaryText
                font.pixelSize: 13
            }
            ListView {
                Layout.fillWidth: true
                Layout.preferredHeight: 120
                clip: true
                model: [qsTrId("common-newest"), qsTrId("common-oldest"), qsTrId("common-posts"),
                        qsTrId("common-favorites"), qsTrId("common-followers"), qsTrId("common-following")]
                delegate: ItemDelegate {
                    required property string modelData
                    required property int index
                    width: ListView.view.width
                    text: modelData
                    highlighted: index === 1
                }
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 14

            Item {
                id: menuArea
                Layout.fillWidth: true
                Layout.preferredHeight: 300

                Menu {
                    id: menu
                    closePolicy: Popup.NoAutoClose
                    MenuItem { text: qsTrId("common-newest"); checkable: true; checked: true }
                    MenuItem { text: qsTrId("common-oldest"); checkable: true }
                    MenuSeparator {}
                    MenuItem { text: qsTrId("common-delete-post") }
                    MenuItem { text: qsTrId("common-settings"); enabled: false }
                    PopupMenuSwitchItem { text: qsTrId("common-hide-filtered-content"); checked: true }
                }
            }
            Item {
                id: dialogArea
                Layout.fillWidth: true
                Layout.preferredHeight: 220

                Dialog {
                    id: dialog
                    parent: dialogArea
                    width: dialogArea.width
                    modal: false
                    closePolicy: Popup.NoAutoClose
                    title: qsTrId("common-delete-post")
                    // The linter of Qt 6.4 does not find the button roles on DialogButtonBox.
                    footer: DialogButtonBox {
                        Button {
                            text: qsTrId("common-delete")
                            highlighted: true
                            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole // qmllint disable type
                        }
                        Button {
                            text: qsTrId("common-cancel")
                            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole // qmllint disable type
                        }
                    }
                    Label {
                        width: parent.width
                        text: qsTrId("common-delete-post-question")
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }
            PaletteSwatches {
                Layout.fillWidth: true
            }
            ForcedDarkStrip {
                Layout.fillWidth: true
            }
            ColorPicker {
                Layout.fillWidth: true
                Layout.topMargin: 8
                initialColor: "#00ccff"
            }
        }
    }

    // Popups open once the page is in its window.
    function present() {
        presented = true
        menu.popup(menuArea, 0, 0)
        dialog.open()
        focusedButton.forceActiveFocus(Qt.TabFocusReason)
    }

    // The linter of Qt 6.4 takes Qt.callLater for a property, not the method it is.
    // qmllint disable type
    Component.onCompleted: Qt.callLater(present)
}
