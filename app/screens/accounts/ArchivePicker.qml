pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Dialogs
import Tavlo

// Picks the previous generation's archive and hands it to the importer.
FilePicker {
    id: picker

    required property ArchiveImportController importer

    fileMode: FileDialog.OpenFile
    nameFilters: [qsTrId("welcome-import-file-type")]
    onAccepted: picker.importer.start(selectedFile)
}
