import QtQuick
import QtQuick.Templates as T
import Tavlo

// The buttons of a dialog in a row at its foot; the accepting one is filled.
T.DialogButtonBox {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            (control.count === 1 ? implicitContentWidth * 2 : implicitContentWidth) + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    spacing: 10
    padding: 24
    topPadding: 8
    alignment: count === 1 ? Qt.AlignRight : undefined

    // Made by the box in a context of its own: the box is reached through
    // the attached property, not by its id.
    delegate: Button {
        // The linter of Qt 6.4 does not find the attached properties of DialogButtonBox.
        // qmllint disable type
        width: T.DialogButtonBox.buttonBox && T.DialogButtonBox.buttonBox.count === 1
               ? T.DialogButtonBox.buttonBox.availableWidth / 2 : undefined
        highlighted: T.DialogButtonBox.buttonRole === T.DialogButtonBox.AcceptRole
                     || T.DialogButtonBox.buttonRole === T.DialogButtonBox.YesRole
        // qmllint enable type
    }

    contentItem: ListView {
        implicitWidth: contentWidth
        model: control.contentModel
        spacing: control.spacing
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        snapMode: ListView.SnapToItem
    }

    background: Item {}
}
