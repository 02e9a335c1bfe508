pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// About Tavlo: the version, the privacy policy (held: the welcome page), and
// importing the previous generation's archive.
Column {
    id: root

    required property SettingsPageController controller
    // Where links and notices of these rows show.
    required property Item shownOn
    required property ArchiveImportController importer

    signal welcomeRequested
    // A page opened elsewhere (the policy in the browser).
    signal navigated

    function importArchive() {
        if (!archivePicker.item)
            archivePicker.setSource("qrc:/qt/qml/Tavlo/screens/accounts/ArchivePicker.qml", {
                "importer": root.importer,
                "shownOn": root
            });
        // The loader hands the picker over as a plain object, and naming its type here would
        // load the dialogs module with this page; the linter cannot see the picker's open().
        archivePicker.item.open(); // qmllint disable type
    }

    width: parent ? parent.width : 320

    Text {
        objectName: "versionLine"
        width: parent.width
        topPadding: 12
        bottomPadding: 12
        text: root.controller.versionLine
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        font: CommonTextStyle.footnote.font
        color: Theme.onSurfaceVariant
    }
    SettingsActionRow {
        objectName: "privacyRow"
        text: qsTrId("settings-privacy-policy")
        holdActionText: qsTrId("settings-show-welcome")
        onClicked: {
            root.controller.openPrivacyPolicy(root.shownOn)
            root.navigated()
        }
        onHeld: root.welcomeRequested()
    }
    SettingsActionRow {
        objectName: "importArchiveRow"
        text: qsTrId("settings-import-archive")
        footnote: qsTrId("settings-import-archive-footnote")
        enabled: !root.importer.running
        onClicked: root.importArchive()
    }

    ArchiveImportNotices {
        target: root.importer
        shownOver: root.shownOn
    }
    // Made when first asked for, by its address: the dialogs module is large.
    Loader {
        id: archivePicker
        objectName: "archivePicker"
    }
}
