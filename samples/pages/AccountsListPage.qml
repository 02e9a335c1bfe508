pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// The account list with two accounts, the first one selected.
Page {
    id: page

    required property var fixture

    background: Rectangle {
        color: Theme.background
    }
    header: CommonAppBar {
        title: qsTrId("accounts-title")
        automaticallyImplyLeading: false
    }

    AccountList {
        anchors.fill: parent
        model: ListModel {
            id: rows
        }
        controller: AccountListController {}
        signInSubtitle: qsTrId("sign-in-inside-tavlo")
        Component.onCompleted: page.fixture.sample_accounts.forEach(account => rows.append(account))
    }
}
