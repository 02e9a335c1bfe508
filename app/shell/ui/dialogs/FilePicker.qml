pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Dialogs

// The file dialog of every picker, opened over the window its item shows in.
// The dialog looks for its window only once, when it is made, and a page is
// made before it is put in a window: bound to the item's window, the dialog
// finds it when it opens instead of finding none and never showing.
FileDialog {
    required property Item shownOn

    parentWindow: shownOn.Window.window
}
