pragma ComponentBehavior: Bound
import QtQuick
import Tavlo
import TavloSamples

// A profile page as the router makes it, over the fixture user of `kind`,
// without a router or account holders.
Item {
    id: sample

    required property string kind

    SampleProfile {
        id: profile
        kind: sample.kind
    }

    ProfilePage {
        anchors.fill: parent
        router: null
        pageKey: "/account"
        tabIndex: sample.kind === "self" ? Branch.Account : -1
        controller: profile.controller
        filters: profile.filters
        favorites: null
        activity: null
        sounds: null
    }
}
