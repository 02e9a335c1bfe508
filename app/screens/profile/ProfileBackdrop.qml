pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// The blurred picture behind a profile's header: a wash of the accent
// colour, the picture over it (decoded tiny and drawn large, which blurs it
// without a shader pass), fading into the page's background below.
Item {
    id: root

    // What the Image item loads; empty for none.
    required property string source
    required property color accent

    clip: true

    Rectangle {
        anchors.fill: parent
        color: Qt.alpha(root.accent, 0.2)
    }
    Image {
        anchors.fill: parent
        visible: root.source.length > 0
        source: root.source
        // About eight pixels of blur across a window-wide header.
        sourceSize.width: 48
        fillMode: Image.PreserveAspectCrop
        smooth: true
        asynchronous: true
        opacity: 0.32
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Qt.alpha(Theme.background, 0)
            }
            GradientStop {
                position: 0.6
                color: Qt.alpha(Theme.background, 0.6)
            }
            GradientStop {
                position: 1
                color: Theme.background
            }
        }
    }
}
