pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo

// One toast: an icon by kind, the title, an optional description and
// action. Texts are plain: they may come from the service.
Rectangle {
    id: root

    required property var options

    readonly property int kind: options.contentType ?? SnackBarContentType.Info
    readonly property color accent: kind === SnackBarContentType.Success ? Theme.primary
                                    : kind === SnackBarContentType.Warning ? Theme.tertiary
                                    : kind === SnackBarContentType.Error ? Theme.error
                                    : Theme.secondary

    implicitHeight: row.implicitHeight + 24
    radius: 16
    color: Theme.surfaceContainerHighest
    border.width: 0.5
    border.color: Theme.outlineVariant
    opacity: 0
    transform: Translate {
        id: slide
        y: -24
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12

        AppIcon {
            Layout.alignment: Qt.AlignTop
            size: 24
            name: ["info", "success", "warning", "error"][root.kind] ?? "info"
            color: root.accent
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                Layout.fillWidth: true
                text: root.options.title ?? ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: CommonTextStyle.callout.font.pixelSize
                font.weight: Font.Bold
                color: Theme.onSurface
            }
            Text {
                Layout.fillWidth: true
                visible: text.length > 0
                text: root.options.description ?? ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: CommonTextStyle.footnote.font
                color: Theme.onSurfaceVariant
            }
        }
        AlertButton {
            visible: (root.options.actionText ?? "").length > 0
            text: root.options.actionText ?? ""
            type: AlertButtonType.Primary
            onClicked: {
                if (typeof root.options.onAction === "function")
                    root.options.onAction()
                leave.start()
            }
        }
    }

    ParallelAnimation {
        running: true
        NumberAnimation {
            target: root
            property: "opacity"
            to: 1
            duration: 360
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            target: slide
            property: "y"
            to: 0
            duration: 360
            easing.type: Easing.OutCubic
        }
    }
    Timer {
        running: true
        interval: root.options.duration ?? 1600
        onTriggered: leave.start()
    }
    SequentialAnimation {
        id: leave
        NumberAnimation {
            target: root
            property: "opacity"
            to: 0
            duration: 200
        }
        ScriptAction {
            script: root.destroy()
        }
    }
}
