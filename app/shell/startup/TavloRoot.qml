import QtQuick

// The top of the UI tree.
Rectangle {
    color: palette.window
}
