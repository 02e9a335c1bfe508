pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tavlo

// The last error of a passcode sheet, and "Sign in again to reset" when the
// sheet offers it. Its place is kept while no error shows.
AbstractButton {
    id: root

    required property PasscodeSheetModel model
    readonly property bool showing: model.errorText.length > 0
    // Full-width punctuation carries its own space.
    readonly property bool fullWidthEnd: model.errorText.endsWith("！") || model.errorText.endsWith("。")

    opacity: showing ? 1 : 0
    enabled: showing && model.canSignInAgain
    implicitWidth: label.implicitWidth + 24
    implicitHeight: label.implicitHeight + 12
    Accessible.name: label.text
    onClicked: root.model.signInAgain()

    background: Rectangle {
        radius: 12
        color: Theme.error
    }
    contentItem: Text {
        id: label

        text: (root.model.errorText.length > 0 ? root.model.errorText : qsTrId("common-wrong-passcode"))
              + (root.model.canSignInAgain ? (root.fullWidthEnd ? "" : " ") + qsTrId("lock-sign-in-again") : "")
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        font.pixelSize: CommonTextStyle.footnote.font.pixelSize
        font.weight: Font.Bold
        color: Theme.onError
    }
}
