pragma ComponentBehavior: Bound
import QtQuick

// The application's logo, rounded as on the desktop.
Item {
    id: root

    property int size: 88

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Image {
        anchors.fill: parent
        sourceSize.width: root.size * 2
        sourceSize.height: root.size * 2
        source: "qrc:/logo/me.orvane.FlutterTavlo.svg"
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
}
