pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo

// The first screen without accounts: the logo, our greeting, and two
// cards, each behind the privacy notice: add an account, or import the
// previous generation's archive. While the stored accounts cannot be read,
// the cards give way to why.
Flickable {
    id: root

    // Imports the archive the user picks.
    required property ArchiveImportController importer
    // How "Add an account" signs in, under its title.
    property string signInSubtitle
    // Whether the stored accounts could be read, and if not, why.
    property bool listReadable: AccountCubit.state.listReadable
    property bool keyringLocked: AccountCubit.state.keyringLocked
    property string listFailureText: AccountCubit.state.listFailureText

    // "Add an account" was agreed to; the account page signs in.
    signal signInRequested

    // The privacy notice; `then` runs only when the user agrees.
    function showPrivacy(then) {
        const agree = agreeButton.createObject(root) as AlertButtonItem
        agree.triggered.connect(then)
        CommonUI.showAlert(root, privacy.message(), {
            "title": qsTrId("privacy-title"),
            "scrollable": true,
            "barrierDismissible": false,
            "actions": [agree, disagreeButton.createObject(root)]
        })
    }

    Component {
        id: agreeButton
        AlertButtonItem {
            title: qsTrId("privacy-agree")
            type: AlertButtonType.Primary
        }
    }
    Component {
        id: disagreeButton
        AlertButtonItem {
            title: qsTrId("privacy-disagree")
        }
    }

    function handleTavlo2Exported() {
        if (!archivePicker.item)
            archivePicker.setSource("ArchivePicker.qml", {
                "importer": root.importer,
                "shownOn": root
            });
        // The loader hands the picker over as a plain object, and naming its type here would
        // load the dialogs module with this page; the linter cannot see the picker's open().
        archivePicker.item.open(); // qmllint disable type
    }

    contentHeight: Math.max(height, column.implicitHeight + 48)
    boundsBehavior: Flickable.StopAtBounds

    PrivacyNotice {
        id: privacy
    }

    ColumnLayout {
        id: column
        width: Math.min(root.width - 48, 360)
        x: Math.round((root.width - width) / 2)
        y: Math.max(24, Math.round((root.height - implicitHeight) / 2))
        spacing: 16

        AppLogo {
            Layout.alignment: Qt.AlignHCenter
            size: 88
        }
        WelcomeAnimation {
            Layout.alignment: Qt.AlignHCenter
        }
        Text {
            Layout.fillWidth: true
            Layout.bottomMargin: 8
            text: qsTrId("welcome-title")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font: CommonTextStyle.title1.font
            color: Theme.onSurface
        }
        AccountListFailureView {
            Layout.fillWidth: true
            visible: !root.listReadable
            text: root.listFailureText
            keyringLocked: root.keyringLocked
            onUnlockRequested: AccountCubit.askToUnlockKeyring()
            onRetryRequested: AccountCubit.retryAccountList()
        }
        WelcomeCard {
            Layout.alignment: Qt.AlignHCenter
            visible: root.listReadable
            title: qsTrId("welcome-add-account")
            subtitle: root.signInSubtitle
            highlighted: true
            onClicked: root.showPrivacy(() => root.signInRequested())
        }
        WelcomeCard {
            Layout.alignment: Qt.AlignHCenter
            visible: root.listReadable
            title: qsTrId("welcome-import")
            subtitle: qsTrId("welcome-import-subtitle")
            enabled: !root.importer.running
            onClicked: root.showPrivacy(() => root.handleTavlo2Exported())
        }
    }

    // Made when first asked for, by its address: the dialogs module is large
    // and nothing on the first frame needs it.
    Loader {
        id: archivePicker
        objectName: "archivePicker"
    }
}
