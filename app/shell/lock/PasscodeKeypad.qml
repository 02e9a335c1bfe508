pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// The digits, the biometric key when the sheet has one, and backspace, in
// rows of three; the keys shrink with the sheet's height.
Column {
    id: root

    required property PasscodeSheetModel model
    property real layoutScale: 1
    readonly property real keySize: 80 * layoutScale

    spacing: 16 * layoutScale
    leftPadding: 24
    rightPadding: 24

    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 3
        spacing: 16 * root.layoutScale

        Repeater {
            model: 9

            PasscodeKeypadButton {
                required property int index

                size: root.keySize
                text: String(index + 1)
                onClicked: root.model.pressDigit(index + 1)
            }
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 16 * root.layoutScale

        Item {
            width: root.keySize
            height: root.keySize

            PasscodeKeypadButton {
                objectName: "biometricKey"
                visible: root.model.hasBiometric
                size: root.keySize
                text: qsTrId("lock-biometric")
                biometricKind: root.model.biometricType
                iconSize: 36 * root.layoutScale
                iconColor: Theme.onInverseSurface
                tint: Theme.surfaceTint
                onClicked: root.model.authenticateWithBiometric()
            }
        }
        PasscodeKeypadButton {
            size: root.keySize
            text: "0"
            onClicked: root.model.pressDigit(0)
        }
        PasscodeKeypadButton {
            objectName: "backspaceKey"
            size: root.keySize
            text: qsTrId("lock-backspace")
            iconName: "backspace"
            iconSize: 28 * root.layoutScale
            iconColor: Theme.onErrorContainer
            tint: Theme.errorContainer
            onClicked: root.model.pressBackspace()
        }
    }
}
