pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtWebEngine
import Tavlo

// A web page inside Tavlo: title, address and lock above, the page, and a
// floating toolbar (back, forward, share, reload, open outside). The
// browser object decides every navigation; the view reports and obeys. Qt
// WebEngine loads with the first page of this kind, not at start.
Page {
    id: page

    // What the page is made with: the router, which closes it, and the
    // browser's state and decisions.
    required property MainRouter router
    required property BrowserController browser

    function close() {
        if (page.router)
            page.router.pop()
    }

    function iconSource(name, color) {
        return "image://icon/" + name + "?color=" + encodeURIComponent(color.toString())
    }

    // Cache and site data go; the page stays as it is.
    function clearData() {
        view.profile.clearHttpCache()
        view.runJavaScript("try { localStorage.clear(); sessionStorage.clear() } catch (e) {}")
        CommonUI.showSnackBar(page, qsTrId("browser-data-cleared"))
    }

    function offerExternal(title, question, url) {
        CommonUI.showAlert(page, question, {
            "title": title,
            "actions": [openButton.createObject(page, {"url": url}), cancelButton.createObject(page)]
        })
    }
    function showSnackBar(title) {
        CommonUI.showSnackBar(page, title)
    }
    function load(url) {
        view.url = url
    }
    Component.onCompleted: {
        page.browser.externalOffered.connect(page.offerExternal)
        page.browser.snackBarShown.connect(page.showSnackBar)
        page.browser.loadRequested.connect(page.load)
    }
    // After the first frame, which shows "Loading…" and no address.
    Timer {
        interval: 0
        running: page.browser.addressError === ""
        onTriggered: page.load(page.browser.firstUrl)
    }

    Component {
        id: openButton
        AlertButtonItem {
            required property url url
            title: qsTrId("browser-open")
            type: AlertButtonType.Primary
            onTriggered: page.browser.openExternal(url)
        }
    }
    Component {
        id: cancelButton
        AlertButtonItem {
            title: qsTrId("common-cancel")
        }
    }

    background: Rectangle {
        color: Theme.background
    }
    header: CommonAppBar {
        title: ""
        automaticallyImplyLeading: false
    }
    GradientRingIndicator {
        objectName: "browserProgress"
        parent: page.header
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        size: 36
        progress: page.browser.progress
        visible: page.browser.progress < 1 && page.browser.addressError === ""
    }
    ToolButton {
        objectName: "browserCloseButton"
        parent: page.header
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        icon.source: page.iconSource("close", Theme.onSurface)
        Accessible.name: qsTrId("common-close")
        ToolTip.visible: hovered
        ToolTip.text: qsTrId("common-close")
        onClicked: page.close()
    }
    Column {
        parent: page.header
        anchors.centerIn: parent
        width: parent.width - 2 * 64
        spacing: 2
        Text {
            objectName: "browserTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: page.browser.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font.family: CommonTextStyle.headline.font.family
            font.pixelSize: 16
            font.weight: Font.DemiBold
            color: Theme.onSurface
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 5
            Image {
                objectName: "browserLock"
                anchors.verticalCenter: parent.verticalCenter
                visible: page.browser.lockShown
                width: 12
                height: 12
                sourceSize.width: 12
                sourceSize.height: 12
                source: page.browser.lockClosed ? page.iconSource("lock", "#4CAF50")
                                                : page.iconSource("lock-open", "#F44336")
            }
            Text {
                objectName: "browserAddress"
                width: Math.min(implicitWidth, page.width - 2 * 64 - 17)
                text: page.browser.address
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: CommonTextStyle.footnote.font
                color: Theme.secondaryText
            }
        }
    }

    WebEngineView {
        id: view
        objectName: "browserView"
        anchors.fill: parent
        visible: page.browser.addressError === ""
        // Off the record: what a site stores lives and ends with this page.
        profile: WebEngineProfile {
            offTheRecord: true
        }
        settings.localContentCanAccessFileUrls: false
        settings.localContentCanAccessRemoteUrls: false
        // The engine asks navigationRequested about every link of another
        // scheme before it would open it on the desktop itself; the browser
        // object refuses them all and offers the ones the user clicked.
        settings.unknownUrlSchemePolicy: WebEngineSettings.AllowAllUnknownUrlSchemes

        onNavigationRequested: request => {
            const clicked = request.navigationType === WebEngineNavigationRequest.LinkClickedNavigation
            if (!page.browser.acceptsNavigation(request.url, request.isMainFrame, clicked))
                request.reject()
        }
        onLoadingChanged: info => {
            if (info.status === WebEngineView.LoadStartedStatus)
                page.browser.pageStarted(info.url)
            else
                page.browser.pageFinished(info.url)
        }
        onUrlChanged: page.browser.addressChanged(view.url)
        onTitleChanged: page.browser.showTitle(view.title)
        onLoadProgressChanged: page.browser.progressChanged(view.loadProgress)
        onCertificateError: error => {
            page.browser.certificateFailed(error.url)
            error.rejectCertificate()
        }
    }

    Column {
        objectName: "browserAddressError"
        visible: page.browser.addressError !== ""
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 12
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            sourceSize.width: 36
            sourceSize.height: 36
            source: page.iconSource("warning", Theme.secondaryText)
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: page.browser.addressError
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: CommonTextStyle.body.font
            color: Theme.onSurface
        }
    }

    Rectangle {
        id: toolbar
        objectName: "browserToolbar"
        visible: page.browser.addressError === ""
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 30
        width: Math.min(buttons.implicitWidth + 16, parent.width - 40)
        height: buttons.implicitHeight + 8
        radius: 16
        color: Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b, 0.8)
        border.width: 1
        border.color: Theme.outlineVariant

        RoundedGlow {
            z: -1
            anchors.fill: parent
            glowRadius: 30
            cornerRadius: toolbar.radius + glowRadius
            color: "black"
            opacity: 0.15
        }
        Row {
            id: buttons
            anchors.centerIn: parent
            spacing: 4
            BrowserToolButton {
                objectName: "browserBack"
                icon.source: page.iconSource("back", Theme.onSurface)
                label: qsTrId("browser-back")
                enabled: view.canGoBack
                onClicked: view.goBack()
            }
            BrowserToolButton {
                objectName: "browserForward"
                icon.source: page.iconSource("forward", Theme.onSurface)
                label: qsTrId("browser-forward")
                enabled: view.canGoForward
                onClicked: view.goForward()
            }
            BrowserToolButton {
                id: shareButton
                objectName: "browserShare"
                icon.source: page.iconSource("share", Theme.onSurface)
                label: qsTrId("browser-share")
                enabled: page.browser.hasAddress
                onClicked: shareMenu.popup(shareButton, 0, -shareMenu.implicitHeight)
                Menu {
                    id: shareMenu
                    PopupMenuItem {
                        objectName: "browserCopyLink"
                        text: qsTrId("browser-copy-link")
                        onTriggered: page.browser.copyLink()
                    }
                    PopupMenuItem {
                        objectName: "browserOpenInBrowser"
                        text: qsTrId("browser-open-in-browser")
                        onTriggered: page.browser.openOutside()
                    }
                }
            }
            BrowserToolButton {
                id: reloadButton
                objectName: "browserReload"
                icon.source: page.iconSource("refresh", Theme.onSurface)
                label: qsTrId("browser-reload")
                onClicked: view.reload()
                onPressAndHold: page.clearData()
                onContextMenuRequested: reloadMenu.popup(reloadButton, 0, -reloadMenu.implicitHeight)
                Menu {
                    id: reloadMenu
                    PopupMenuItem {
                        objectName: "browserClearData"
                        text: qsTrId("browser-clear-data")
                        onTriggered: page.clearData()
                    }
                }
            }
            BrowserToolButton {
                objectName: "browserOpenOutside"
                icon.source: page.iconSource("open-outside", Theme.onSurface)
                label: qsTrId("browser-open-outside")
                enabled: page.browser.hasAddress
                onClicked: page.browser.openOutside()
            }
        }
    }
}
