pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Tavlo

T.Label {
    color: Theme.onSurface
    linkColor: Theme.link
}
