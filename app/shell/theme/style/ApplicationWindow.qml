pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Tavlo

T.ApplicationWindow {
    color: Theme.surface
}
