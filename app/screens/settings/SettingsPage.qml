pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// The settings: appearance, behaviour, the content filter, feedback, about
// and the archive import, in one list. A sheet over the phone layout (with
// a close button), a panel in the multi-panel one. While the web-style
// layout differs from the one it opened with, "Reload now" builds the
// screens again.
Page {
    id: page

    // What the page is made with: the router, the controller of its choices
    // and the account activity (which the archive import needs).
    required property MainRouter router
    required property SettingsPageController controller
    required property AccountActivityCubit activity
    // None where no lock runs: the passcode row is then left out.
    required property SettingsLockController lock
    required property SettingsStorageController storage

    // Inside a sheet: a close button instead of back.
    property bool modal: false
    // How far the list is scrolled.
    property alias contentY: list.contentY

    signal closeRequested

    function close() {
        if (page.modal)
            page.closeRequested()
        else if (page.router)
            page.router.pop()
    }

    // A page opened behind the sheet: the sheet makes way.
    function leaveSheet() {
        if (page.modal)
            page.closeRequested()
    }

    function showFilter() {
        if (page.router)
            filterSheet.createObject(Overlay.overlay, {
                "router": page.router,
                "location": "/filter"
            })
    }

    function showWelcome() {
        welcomeSheet.createObject(Overlay.overlay)
    }

    // The feedback alert; the sheet goes with it, once the user has read it.
    // Both its buttons lead away, so Escape or a click beside closes it too.
    function showAlert(title, message, actions) {
        const alert = CommonUI.showAlert(page, message, {
            "title": title,
            "scrollable": true,
            "barrierDismissible": true,
            "actions": actions
        })
        if (alert)
            // The alert is handed over as a plain object; the linter cannot see its closed().
            alert.closed.connect(page.leaveSheet) // qmllint disable type
    }

    Component.onCompleted: {
        page.controller.alertShown.connect(page.showAlert)
        page.controller.failed.connect(notice => CommonUI.showNotice(page, notice))
    }

    Binding {
        target: page.controller
        property: "dark"
        value: Theme.dark
    }

    background: Rectangle {
        color: Theme.background
    }
    header: CommonAppBar {
        id: appBar
        title: qsTrId("common-settings")
        automaticallyImplyLeading: !page.modal && page.router !== null
        onBackRequested: page.close()
    }
    ToolButton {
        objectName: "settingsCloseButton"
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
    // Apart from the glass of the bar's actions.
    Button {
        objectName: "reloadNowButton"
        parent: appBar
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        visible: page.controller.requiresReload
        flat: true
        text: qsTrId("settings-reload-now")
        font: CommonTextStyle.callout.font
        onClicked: AccountCubit.forceReload()
    }

    LogExporter {
        id: logExporter
        onSnackBarShown: (title, type) => CommonUI.showSnackBar(page, title, {"contentType": type})
    }

    Connections {
        target: page.storage
        function onLogConsoleOpened() {
            page.leaveSheet()
        }
    }

    ArchiveImportController {
        id: archiveImport
        accounts: AccountCubit
        activity: page.activity
    }

    Flickable {
        id: list
        objectName: "settingsList"
        anchors.fill: parent
        contentHeight: sections.implicitHeight
        boundsBehavior: Flickable.DragOverBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: sections
            width: list.width

            SettingsAppearanceSection {
                controller: page.controller
            }
            CommonDivider {
                width: parent.width
            }
            SettingsBehaviourSection {
                controller: page.controller
            }
            CommonDivider {
                width: parent.width
            }
            SettingsActionRow {
                objectName: "contentFilterRow"
                text: qsTrId("common-content-filter")
                footnote: qsTrId("settings-filter-footnote")
                onClicked: page.showFilter()
            }
            CommonDivider {
                width: parent.width
            }
            Repeater {
                model: page.lock ? 1 : 0
                delegate: Column {
                    width: sections.width
                    SettingsPasscodeRow {
                        width: parent.width
                        controller: page.lock
                    }
                    CommonDivider {
                        width: parent.width
                    }
                }
            }
            SettingsActionRow {
                id: feedbackRow
                objectName: "feedbackRow"
                text: qsTrId("common-feedback-and-reports")
                textButton: true
                holdActionText: qsTrId("settings-export-log")
                onClicked: page.controller.showFeedback()
                onHeld: logExporter.exportLog()
            }
            CommonDivider {
                width: parent.width
            }
            SettingsAboutSection {
                controller: page.controller
                shownOn: page
                importer: archiveImport
                onWelcomeRequested: page.showWelcome()
                onNavigated: page.leaveSheet()
            }
            CommonDivider {
                width: parent.width
            }
            SettingsStorageRow {
                width: parent.width
                controller: page.storage
            }
            Item {
                width: parent.width
                height: 116
            }
        }
    }

    Component {
        id: filterSheet
        BottomSheet {
            fraction: 1
        }
    }
    Component {
        id: welcomeSheet
        BottomSheet {
            id: sheet
            fraction: 1
            page: WelcomePage {
                objectName: "welcomeSheetPage"
                importer: archiveImport
                signInSubtitle: qsTrId("sign-in-inside-tavlo")
                // Accounts are added on the account page.
                onSignInRequested: {
                    sheet.close()
                    if (page.router)
                        page.router.push("/accounts")
                    page.leaveSheet()
                }
            }
        }
    }
}
