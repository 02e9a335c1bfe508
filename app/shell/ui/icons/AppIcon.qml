pragma ComponentBehavior: Bound
import QtQuick

// One of the application's own icons, drawn in one colour.
Image {
    id: root

    required property string name
    property color color: Theme.onSurface
    property real size: 24

    width: size
    height: size
    sourceSize.width: Math.ceil(size * Screen.devicePixelRatio)
    sourceSize.height: Math.ceil(size * Screen.devicePixelRatio)
    source: name.length > 0 ? "image://icon/" + name + "?color=" + encodeURIComponent(color.toString()) : ""
    fillMode: Image.PreserveAspectFit
    smooth: true
}
