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
        sourceSize: Qt.size(root.size * 2, root.size * 2)
        source: "qrc:/logo/me.orvane.FlutterTavlo.svg"
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
}
