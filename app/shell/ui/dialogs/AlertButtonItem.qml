pragma ComponentBehavior: Bound
import QtQml
import Tavlo

// One button of an alert. `action` gets the alert and closes it itself;
// without one the button does nothing.
QtObject {
    property string title
    property int type: AlertButtonType.Normal
    property var action: null
}
