pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// Opens the account menu from a timeline page's app bar over the given
// accounts, as a click on its avatar would.
QtObject {
    property QtObject accounts: null

    function openOn(timelinePage: Page) {
        const bar = timelinePage.header as CommonAppBar
        const avatar = bar ? bar.leadingItem as AccountAvatar : null
        if (!avatar)
            return
        avatar.accountModel = accounts
        avatar.openMenu()
    }
}
