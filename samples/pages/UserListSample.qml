pragma ComponentBehavior: Bound
import QtQuick
import Tavlo
import TavloSamples

// A user list page as the router makes it, over the fixture list of `kind`.
Item {
    id: sample

    required property string kind
    required property string titleId

    SampleUserList {
        id: users
        kind: sample.kind
    }

    UserListPage {
        anchors.fill: parent
        router: null
        pageKey: "/account/followers"
        titleId: sample.titleId
        list: users.list
        controller: users.controller
    }
}
