pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// Tells an archive import (the target, an ArchiveImportController) over the
// page: its progress behind the loading overlay, then how it ended.
Connections {
    id: root

    required property Item shownOver

    function onProgressed(text: string) {
        CommonUI.showLoading(root.shownOver, text)
    }
    function onFinished(contentType: int, title: string, description: string) {
        CommonUI.hideLoading()
        CommonUI.showSnackBar(root.shownOver, title, {
            "contentType": contentType,
            "description": description
        })
    }
    function onFailed(notice: failureNotice) {
        CommonUI.hideLoading()
        CommonUI.showNotice(root.shownOver, notice)
    }
}
