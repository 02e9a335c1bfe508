pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// Opens the filter screens in the application's sheet: new rules from one
// status, or the page of every rule.
Item {
    id: root

    property MainRouter router: null

    // The rules from the status (a Status value).
    function openFor(status) {
        if (!root.router)
            return
        const page = root.router.holdSheetPage("/filter/status", status)
        if (page)
            sheet.createObject(Overlay.overlay, {"router": root.router, "location": "/filter/status", "page": page})
    }
    function openRules() {
        if (root.router)
            sheet.createObject(Overlay.overlay, {"router": root.router, "location": "/filter"})
    }

    Component {
        id: sheet
        BottomSheet {}
    }
}
