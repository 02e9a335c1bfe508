pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavlo

// New filter rules from one status: the status itself with its reposts,
// its author or the users it mentions (each once its profile is known), and
// a keyword; stored together by the check button, which closes the sheet.
// Closing otherwise stores nothing.
Page {
    id: page

    // What the page is made with: the router and the controller of the
    // rules for the status.
    required property MainRouter router
    required property FilterSheetController controller

    // Inside a sheet: a close button instead of back.
    property bool modal: false

    signal closeRequested

    function close() {
        if (page.modal)
            page.closeRequested()
        else if (page.router)
            page.router.pop()
    }

    function failed(notice) {
        CommonUI.showNotice(page, notice)
    }
    Component.onCompleted: {
        page.controller.failed.connect(page.failed)
        page.controller.closeRequested.connect(page.close)
    }

    background: Rectangle {
        color: Theme.background
    }
    header: CommonAppBar {
        id: appBar
        title: qsTrId("filter-title")
        automaticallyImplyLeading: !page.modal && page.router !== null
        onBackRequested: page.close()

        HideFilteredContentMenu {}
        ToolButton {
            id: applyButton
            objectName: "filterApplyButton"
            enabled: page.controller.keywordRefusal.length === 0
            icon.source: "image://icon/check?color=" + encodeURIComponent(Theme.onInverseSurface.toString())
            icon.color: Theme.onInverseSurface
            Accessible.name: qsTrId("filter-apply")
            ToolTip.visible: hovered || visualFocus
            ToolTip.text: qsTrId("filter-apply")
            background: Rectangle {
                implicitWidth: 40
                implicitHeight: 40
                radius: height / 2
                color: Theme.surfaceTint
                opacity: applyButton.enabled ? 1 : 0.6
            }
            onClicked: page.controller.apply()
        }
    }
    ToolButton {
        objectName: "filterCloseButton"
        parent: appBar
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        visible: page.modal
        icon.source: "image://icon/close?color=" + encodeURIComponent(Theme.onSurface.toString())
        Accessible.name: qsTrId("common-close")
        ToolTip.visible: hovered
        ToolTip.text: qsTrId("common-close")
        onClicked: page.close()
    }

    // The status card; its taps open nothing.
    TimelineBuilder {
        id: tileBuilder
        photoStyleOverride: Preferences.SmallThumbnail
        localeName: AppLocalizations.localeName
    }

    Flickable {
        id: body
        anchors.fill: parent
        contentHeight: column.height
        boundsBehavior: Flickable.DragOverBounds
        clip: true
        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: column
            width: body.width
            spacing: 0

            Rectangle {
                Layout.fillWidth: true
                Layout.margins: 12
                visible: page.controller.hasStatus
                implicitHeight: card.implicitHeight
                radius: 12
                color: Theme.surface
                clip: true

                StatusTile {
                    id: card
                    width: parent.width
                    item: page.controller.item
                    builder: tileBuilder
                }
            }

            ItemDelegate {
                Layout.fillWidth: true
                visible: page.controller.hasStatus
                implicitHeight: 56
                leftPadding: 16
                rightPadding: 16
                Accessible.name: qsTrId("filter-this-post")
                onClicked: page.controller.filterStatusChosen = !page.controller.filterStatusChosen

                contentItem: RowLayout {
                    spacing: 12
                    Text {
                        Layout.fillWidth: true
                        text: qsTrId("filter-this-post")
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: CommonTextStyle.headline.font
                        color: Theme.onSurface
                    }
                    Switch {
                        objectName: "filterStatusSwitch"
                        checked: page.controller.filterStatusChosen
                        Accessible.name: qsTrId("filter-this-post")
                        onToggled: page.controller.filterStatusChosen = checked
                    }
                }
            }
            CommonDivider {
                Layout.fillWidth: true
                visible: page.controller.hasStatus
            }

            FilterSheetSection {
                objectName: "filterUsersSection"
                Layout.fillWidth: true
                visible: page.controller.hasStatus
                title: qsTrId("common-filter-user")
                expanded: page.controller.usersExpanded
                onToggled: page.controller.usersExpanded = !page.controller.usersExpanded
            }
            Repeater {
                model: page.controller.usersExpanded && page.controller.hasStatus ? page.controller.users : null

                delegate: FilterUserChoiceRow {
                    Layout.fillWidth: true
                    users: page.controller.users
                    onRetryRequested: page.controller.retryProfiles()
                }
            }
            CommonDivider {
                Layout.fillWidth: true
                visible: page.controller.hasStatus
            }

            FilterSheetSection {
                objectName: "filterKeywordsSection"
                Layout.fillWidth: true
                title: qsTrId("filter-keyword")
                expanded: page.controller.keywordsExpanded
                onToggled: page.controller.keywordsExpanded = !page.controller.keywordsExpanded
            }
            FilterKeywordField {
                objectName: "filterKeywordField"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.bottomMargin: 8
                visible: page.controller.keywordsExpanded
                text: page.controller.keyword
                onTextEdited: page.controller.keyword = text
                onSubmitted: focus = false
            }
            Text {
                objectName: "filterKeywordRefusal"
                Layout.fillWidth: true
                Layout.leftMargin: 28
                Layout.rightMargin: 28
                Layout.bottomMargin: 8
                visible: page.controller.keywordsExpanded && page.controller.keywordRefusal.length > 0
                text: page.controller.keywordRefusal
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: CommonTextStyle.footnote.font
                color: Theme.error
            }

            Item {
                Layout.preferredHeight: 8
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.bottomMargin: 24
                implicitHeight: notice.implicitHeight + 32
                radius: 12
                color: Theme.secondaryContainer

                Text {
                    id: notice
                    x: 16
                    y: 16
                    width: parent.width - 32
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTrId("filter-scope-notice")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: CommonTextStyle.footnote.font
                    color: Theme.onSecondaryContainer
                }
            }
        }
    }
}
