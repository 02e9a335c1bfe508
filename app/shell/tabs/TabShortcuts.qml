pragma ComponentBehavior: Bound
import QtQuick
import QtQml.Models
import Tavlo

// The tab shell's keys (TabKeyCommands), live in the whole application.
QtObject {
    id: root

    property MainRouter router: null
    // Off while the application lock stands between the user and the tabs.
    property bool enabled: true

    readonly property TabKeyCommands commands: TabKeyCommands {
        router: root.router
    }

    readonly property Instantiator shortcuts: Instantiator {
        model: root.commands.sequences
        delegate: Shortcut {
            required property string modelData
            required property int index
            sequence: modelData
            context: Qt.ApplicationShortcut
            enabled: root.enabled
            onActivated: root.commands.activate(index)
        }
    }
}
