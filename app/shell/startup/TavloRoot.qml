import QtQuick
import Tavlo

// The top of the UI tree.
Rectangle {
    color: Theme.surface
}
