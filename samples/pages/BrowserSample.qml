pragma ComponentBehavior: Bound
import QtQuick
import Tavlo
import TavloSamples

// The in-app browser at an address; once the view has drawn it, the sample
// may show another page's title and address in its bar, and a telephone
// link waiting for the user's answer.
Item {
    id: root

    property string address: "about:blank"
    property string shownUrl
    property string shownTitle
    property bool telephone: false

    SampleBrowser {
        id: sample
        address: root.address
    }

    CustomInAppBrowser {
        id: page
        anchors.fill: parent
        router: null
        browser: sample.browser
    }

    // The view reports about:blank after it drew it; the sample's page
    // wins over every such report.
    property bool asked: false
    Connections {
        target: sample.browser
        function onChanged() {
            if (sample.browser.progress < 1 || root.shownTitle === "")
                return
            if (sample.browser.address !== root.shownUrl || sample.browser.title !== root.shownTitle)
                sample.showPage(root.shownUrl, root.shownTitle)
            if (root.telephone && !root.asked) {
                root.asked = true
                sample.clickTelephoneLink()
            }
        }
    }
}
