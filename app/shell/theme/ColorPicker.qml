pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// The seed colour's hue slider: a stadium track through the hue stops and a
// knob in the picked colour. The stored colour changes only when the user
// touches the track.
Item {
    id: picker

    property alias initialColor: state.initialColor
    property alias trackWidth: state.trackWidth
    readonly property alias currentColor: state.currentColor

    // The user picked a colour; both are the same colour.
    signal colorPicked(color current, color shaded)

    implicitWidth: trackWidth
    implicitHeight: track.height
    trackWidth: width

    ColorPickerState {
        id: state
        onColorPicked: (current, shaded) => picker.colorPicked(current, shaded)
    }

    Rectangle {
        id: track
        anchors.horizontalCenter: parent.horizontalCenter
        width: state.trackWidth
        height: 40
        radius: height / 2
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0 / 12; color: state.stops[0] }
            GradientStop { position: 1 / 12; color: state.stops[1] }
            GradientStop { position: 2 / 12; color: state.stops[2] }
            GradientStop { position: 3 / 12; color: state.stops[3] }
            GradientStop { position: 4 / 12; color: state.stops[4] }
            GradientStop { position: 5 / 12; color: state.stops[5] }
            GradientStop { position: 6 / 12; color: state.stops[6] }
            GradientStop { position: 7 / 12; color: state.stops[7] }
            GradientStop { position: 8 / 12; color: state.stops[8] }
            GradientStop { position: 9 / 12; color: state.stops[9] }
            GradientStop { position: 10 / 12; color: state.stops[10] }
            GradientStop { position: 11 / 12; color: state.stops[11] }
            GradientStop { position: 12 / 12; color: state.stops[12] }
        }

        Rectangle {
            x: state.knobPosition - width / 2
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            radius: 20
            color: Theme.surfaceContainer

            Rectangle {
                anchors.centerIn: parent
                width: 32
                height: 32
                radius: 16
                color: state.currentColor
            }
        }

        MouseArea {
            anchors.fill: parent
            preventStealing: true
            onPressed: mouse => state.touch(mouse.x)
            onPositionChanged: mouse => state.touch(mouse.x)
        }
    }
}
