pragma ComponentBehavior: Bound
import QtQuick

// What lies behind `glass` on `backdrop` (a sibling drawn under the glass),
// as a texture for the glass. Moves of the glass's ancestors cannot be
// observed, so its place on the backdrop is read again before every frame.
ShaderEffectSource {
    id: root

    property Item glass: null
    property Item backdrop: null

    function place() {
        sourceRect = glass && backdrop ? glass.mapToItem(backdrop, 0, 0, glass.width, glass.height)
                                       : Qt.rect(0, 0, 0, 0);
    }

    visible: false
    sourceItem: backdrop
    live: true
    hideSource: false
    Component.onCompleted: place()

    Connections {
        target: root.Window.window
        function onAfterAnimating() {
            root.place();
        }
    }
}
