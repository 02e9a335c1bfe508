pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavlo

// The status a detail tab centres on: enlarged on a card (the part a
// screenshot takes), its location, the filter control, and its actions:
// the menu (screenshot, copy text, copy link), delete for one's own status
// or reply, repost and the favourite star.
Item {
    id: root

    required property StatusDetailSections sections
    required property MainRouter router
    required property Item page
    required property FilterCubit filters
    required property FavoriteCubit favorites
    required property string selfUserId
    required property bool hasOriginalTab

    readonly property string statusId: sections.mainItem.status.id
    readonly property bool isOwn: selfUserId.length > 0 && sections.mainItem.status.user.id === selfUserId
    readonly property bool favorited: favorites
        ? favorites.state.showsFavorited(statusId, !!sections.mainItem.status.favorited) // qmllint disable type
        : !!sections.mainItem.status.favorited
    readonly property string locationAddress: actions.locationAddress(sections.mainItem)

    signal actionTriggered(int kind, var item)
    signal originalRequested

    implicitHeight: column.implicitHeight + 12
    // Lines and photos stay readable in a wide window.
    readonly property real columnWidth: Math.min(width, 720)

    function saveScreenshot() {
        const ratio = Screen.devicePixelRatio;
        const id = root.statusId;
        card.grabToImage(result => actions.saveScreenshot(result.image, id),
            Qt.size(Math.ceil(card.width * ratio), Math.ceil(card.height * ratio)));
    }

    function tell(text) {
        CommonUI.showSnackBar(root.page, text);
    }

    StatusDetailActions {
        id: actions
        webHost: root.router ? root.router.webHost : ""
        onScreenshotSaved: (success, message) => CommonUI.showSnackBar(root.page, message, {
            contentType: success ? SnackBarContentType.Success : SnackBarContentType.Error
        })
    }

    // The author on two lines with the default taps.
    TimelineBuilder {
        id: authorBuilder
        authorOnTwoLines: true
        authorLineOnly: true
        classicMode: Preferences.timelineClassicMode
        localeName: AppLocalizations.localeName
        webHost: root.router ? root.router.webHost : ""
        router: root.router
        page: root.page
    }

    // The text, selectable, and the photo whole; the repost opens the
    // original's tab, and the status itself is already open.
    TimelineBuilder {
        id: contentBuilder
        leaveOutAvatar: true
        leaveOutAuthorLine: true
        photoStyleOverride: Preferences.FullAspect
        classicMode: Preferences.timelineClassicMode
        localeName: AppLocalizations.localeName
        webHost: root.router ? root.router.webHost : ""
        router: root.router
        page: root.page
        ownTaps: root.hasOriginalTab ? TimelineBuilder.RepostTap | TimelineBuilder.StatusTap
            : TimelineBuilder.StatusTap
        onTapped: tap => {
            if (tap === TimelineBuilder.RepostTap)
                root.originalRequested();
        }
    }

    FilterSheetOpener {
        id: filterOpener
        router: root.router
    }

    FilteredRow {
        id: filterRule
        item: root.sections.mainItem
        neverHide: true
    }
    // Without rules from the page nothing is filtered.
    Binding {
        target: filterRule
        property: "filters"
        value: root.filters ? root.filters.state : filterRule.filters
        when: root.filters !== null
    }

    Column {
        id: column
        x: Math.round((root.width - root.columnWidth) / 2) + 12
        y: 6
        width: root.columnWidth - 24
        spacing: 8

        Rectangle {
            id: card
            objectName: "mainCard"
            width: parent.width
            height: cardContent.implicitHeight
            radius: 16
            color: Theme.background
            border.width: 1
            border.color: Theme.separator

            Column {
                id: cardContent
                width: parent.width

                StatusTile {
                    width: parent.width
                    item: root.sections.mainItem
                    builder: authorBuilder
                }
                StatusTile {
                    width: parent.width
                    item: root.sections.mainItem
                    builder: contentBuilder
                }
            }
        }

        AbstractButton {
            objectName: "viewLocation"
            visible: root.locationAddress.length > 0
            focusPolicy: Qt.StrongFocus
            Accessible.name: qsTrId("status-detail-view-location")
            onClicked: Qt.openUrlExternally(root.locationAddress)
            contentItem: Row {
                spacing: 4
                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "location"
                    size: 18
                    color: Theme.link
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("status-detail-view-location")
                    textFormat: Text.PlainText
                    font: CommonTextStyle.footnote.font
                    color: Theme.link
                }
            }
        }

        // The filter control: the page of the rules for a filtered status,
        // else the sheet that makes rules from this one.
        Item {
            width: parent.width
            implicitHeight: filterButton.implicitHeight

            ToolButton {
                id: filterButton
                objectName: "filterControl"
                anchors.right: parent.right
                display: filterRule.filtered ? AbstractButton.TextBesideIcon : AbstractButton.IconOnly
                text: filterRule.filtered ? qsTrId("status-detail-filtered") : qsTrId("status-detail-filter")
                font.pixelSize: CommonTextStyle.footnote.font.pixelSize
                font.bold: true
                icon.source: "image://icon/filter?color=" + encodeURIComponent(Theme.secondaryText.toString())
                icon.width: 18
                icon.height: 18
                Accessible.name: text
                ToolTip.visible: hovered && !filterRule.filtered
                ToolTip.text: text
                onClicked: {
                    if (filterRule.filtered)
                        filterOpener.openRules()
                    else
                        filterOpener.openFor(root.sections.mainItem.status)
                }
            }
        }

        RowLayout {
            objectName: "actionRow"
            width: parent.width
            spacing: 0

            StatusDetailActionButton {
                id: moreButton
                objectName: "moreButton"
                iconName: "more"
                tint: Theme.secondaryText
                label: qsTrId("status-detail-more")
                onClicked: menu.popup(moreButton, 0, moreButton.height)

                Menu {
                    id: menu
                    PopupMenuItem {
                        objectName: "saveScreenshot"
                        text: qsTrId("status-detail-save-screenshot")
                        onTriggered: root.saveScreenshot()
                    }
                    PopupMenuItem {
                        objectName: "copyText"
                        text: qsTrId("status-detail-copy-text")
                        onTriggered: root.tell(actions.copyText(root.sections.mainItem))
                    }
                    PopupMenuItem {
                        objectName: "copyLink"
                        text: qsTrId("status-detail-copy-link")
                        onTriggered: root.tell(actions.copyLink(root.sections.mainItem))
                    }
                }
            }
            StatusDetailActionButton {
                objectName: root.isOwn ? "deleteButton" : "replyButton"
                iconName: root.isOwn ? "delete" : "reply"
                tint: root.isOwn ? Theme.error : "#0a84ff"
                label: root.isOwn ? qsTrId("common-delete") : qsTrId("common-reply")
                onClicked: root.actionTriggered(root.isOwn ? StatusRowActions.Delete : StatusRowActions.Reply,
                    root.sections.mainItem)
            }
            StatusDetailActionButton {
                objectName: "repostButton"
                iconName: "repost"
                tint: "#34c759"
                label: qsTrId("common-repost")
                onClicked: root.actionTriggered(StatusRowActions.Repost, root.sections.mainItem)
            }
            StatusDetailActionButton {
                objectName: "favoriteButton"
                iconName: root.favorited ? "star-fill" : "star"
                tint: Theme.favorite
                label: root.favorited ? qsTrId("common-unfavorite") : qsTrId("common-favorite")
                onClicked: root.actionTriggered(StatusRowActions.Favorite, root.sections.mainItem)
            }
        }

        StatusDetailSeam {
            width: parent.width
            visible: root.sections.threadCount > 0
            icon: "thread"
            caption: root.sections.threadCaption
        }
    }
}
