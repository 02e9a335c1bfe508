import QtQuick
import QtQuick.Controls
import Tavlo

// The accounts: the welcome page while there is none, else the list. It
// shows each step of a sign-in (the overlay, the choice of method, the
// failure) and finishes a browser sign-in when its callback arrives.
Page {
    id: page

    // What the page is made with: the router (null inside a sheet) and the
    // unread counters and drafts, which the archive import needs.
    required property MainRouter router
    required property AccountActivityCubit activity

    property bool allowAccountManagement: true
    property bool showNotificationBadge: false
    property bool masked: false
    // Inside a sheet: a close button instead of back.
    property bool modal: false

    signal closeRequested

    function close() {
        if (page.modal)
            page.closeRequested()
        else if (page.router && !page.router.pop() && AccountCubit.state.hasSelectedAccount)
            page.router.go("/home")
    }

    function showAppLoginBottomSheet() {
        appLogin.createObject(Overlay.overlay)
    }

    function showTimeoutAlert() {
        showAdvice(qsTrId("sign-in-taking-too-long"), qsTrId("sign-in-timeout-message"))
    }

    function showAppLoginAlert() {
        showAdvice(qsTrId("sign-in-cant-sign-in"), qsTrId("sign-in-cant-sign-in-message"))
    }

    function showAdvice(title, message) {
        CommonUI.showAlert(page, message, {
            "title": title,
            "actions": [{
                "title": qsTrId("sign-in-inside-tavlo"),
                "type": AlertButtonType.Primary,
                "action": function (alert) {
                    alert.close()
                    page.showAppLoginBottomSheet()
                }
            }, {
                "title": qsTrId("common-ok"),
                "action": function (alert) {
                    alert.close()
                }
            }]
        })
    }

    function overlayActions(action) {
        if (action === SignInOverlays.OverlayAction.None)
            return []
        const tooLong = action === SignInOverlays.OverlayAction.TakingTooLong
        return [{
            "title": tooLong ? qsTrId("sign-in-taking-too-long") : qsTrId("sign-in-cant-sign-in"),
            "action": function () {
                CommonUI.hideLoading()
                signIn.giveUp()
                if (tooLong)
                    page.showTimeoutAlert()
                else
                    page.showAppLoginAlert()
            }
        }]
    }

    background: Rectangle {
        color: Theme.background
    }
    header: CommonAppBar {
        title: qsTrId("accounts-title")
        automaticallyImplyLeading: page.modal || (page.router !== null && AccountCubit.state.hasSelectedAccount)
        onBackRequested: page.close()
    }

    Loader {
        anchors.fill: parent
        sourceComponent: AccountCubit.state.accountCount === 0 ? welcome : list
    }

    Component {
        id: welcome
        WelcomePage {
            importer: archiveImport
            signInSubtitle: qsTrId("sign-in-inside-tavlo")
            signInRequested: page.showAppLoginBottomSheet
        }
    }
    Component {
        id: list
        AccountList {
            model: accountRows
            controller: listController
            allowAccountManagement: page.allowAccountManagement
            masked: page.masked
            signInSubtitle: qsTrId("sign-in-inside-tavlo")
            signInRequested: page.showAppLoginBottomSheet
            onCloseRequested: page.close()
        }
    }
    Component {
        id: appLogin
        AppLogin {}
    }

    AccountListModel {
        id: accountRows
    }
    AccountListController {
        id: listController
        accounts: AccountCubit
        activity: page.activity
        showNotificationBadge: page.showNotificationBadge
        masked: page.masked
    }
    ArchiveImportController {
        id: archiveImport
        accounts: AccountCubit
        activity: page.activity
    }

    // Here and not on the welcome page: the first imported account swaps that page for the list
    // while the import still runs.
    Connections {
        target: archiveImport
        function onProgressed(text) {
            CommonUI.showLoading(page, text)
        }
        function onFinished(contentType, title, description) {
            CommonUI.hideLoading()
            CommonUI.showSnackBar(page, title, {
                "contentType": contentType,
                "description": description
            })
        }
    }

    SignInListener {
        id: signIn
        accounts: AccountCubit

        onOverlayShown: (text, action) => CommonUI.showLoading(page, text, page.overlayActions(action))
        onOverlayHidden: CommonUI.hideLoading()
        onSignInMethodAsked: authorizationPage => {
            CommonUI.showAlert(page, signIn.chooseSignInMethodMessage(), {
                "title": qsTrId("sign-in-choose-method"),
                "actions": [{
                    "title": qsTrId("sign-in-inside-tavlo"),
                    "type": AlertButtonType.Primary,
                    "action": function (alert) {
                        alert.close()
                        page.showAppLoginBottomSheet()
                    }
                }, {
                    "title": signIn.authorizeOnWebText(),
                    "action": function (alert) {
                        alert.close()
                        AccountCubit.openWebLoginPage(authorizationPage)
                    }
                }, {
                    "title": qsTrId("common-cancel"),
                    "action": function (alert) {
                        alert.close()
                        AccountCubit.resetLogin()
                    }
                }]
            })
        }
        onSignInFailed: message => {
            CommonUI.showAlert(page, message, {
                "title": qsTrId("sign-in-failed"),
                "actions": [{
                    "title": qsTrId("common-ok"),
                    "action": function (alert) {
                        alert.close()
                    }
                }]
            })
        }
    }
    WebLoginListener {
        onWebLogin: callback => signIn.handleWebLogin(callback)
    }

    Component.onDestruction: {
        CommonUI.hideLoading()
        AccountCubit.resetLogin()
    }
}
