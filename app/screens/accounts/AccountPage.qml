import QtQuick
import QtQuick.Controls
import Tavlo

// The accounts: the welcome page while there is none, else the list. It
// shows what the sign-in listener decides for each step of a sign-in (the
// overlay, the alerts, the failure) and finishes a browser sign-in when its
// callback arrives.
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

    background: Rectangle {
        color: Theme.background
    }
    header: CommonAppBar {
        title: qsTrId("accounts-title")
        automaticallyImplyLeading: !page.modal && page.router !== null && AccountCubit.state.hasSelectedAccount
        onBackRequested: page.close()
    }
    SheetCloseButton {
        objectName: "accountsCloseButton"
        parent: page.header
        visible: page.modal
        onClicked: page.close()
    }

    Loader {
        anchors.fill: parent
        sourceComponent: AccountCubit.state.accountCount === 0 ? welcome : list
    }

    // Loader of Qt 6.4 refuses components of a file with `pragma ComponentBehavior:
    // Bound` (it makes each object in a context of its own), so this file is not
    // bound, and the linter cannot see that a component here reaches the ids of
    // this file, which it does.
    // qmllint disable unqualified
    Component {
        id: welcome
        WelcomePage {
            importer: archiveImport
            signInSubtitle: qsTrId("sign-in-inside-tavlo")
            onSignInRequested: page.showAppLoginBottomSheet()
        }
    }
    Component {
        id: list
        AccountList {
            model: AccountListModel {}
            controller: listController
            allowAccountManagement: page.allowAccountManagement
            masked: page.masked
            signInSubtitle: qsTrId("sign-in-inside-tavlo")
            onSignInRequested: page.showAppLoginBottomSheet()
            onCloseRequested: page.close()
        }
    }
    // qmllint enable unqualified
    Component {
        id: appLogin
        AppLogin {}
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
    ArchiveImportNotices {
        target: archiveImport
        shownOver: page
    }

    SignInListener {
        id: signIn
        accounts: AccountCubit

        onOverlayShown: (text, actions) => CommonUI.showLoading(page, text, actions)
        onOverlayHidden: CommonUI.hideLoading()
        onAlertShown: (title, message, actions) => CommonUI.showAlert(page, message, {
            "title": title,
            "actions": actions
        })
        onNoticeShown: notice => CommonUI.showNotice(page, notice)
        onAppLoginAsked: page.showAppLoginBottomSheet()
    }
    WebLoginListener {
        onWebLogin: callback => signIn.handleWebLogin(callback)
    }

    Component.onDestruction: {
        CommonUI.hideLoading()
        AccountCubit.resetLogin()
    }
}
