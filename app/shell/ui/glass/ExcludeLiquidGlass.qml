pragma ComponentBehavior: Bound
import QtQuick

// Keeps its content out of the glass: the glass refracts only the backdrop
// it is given, so content placed here, over the glass, is drawn as it is.
Item {
    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height
    z: 1

    Item {
        id: holder
        anchors.fill: parent
    }
}
