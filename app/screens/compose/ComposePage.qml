pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Tavlo

// The compose card over the current screen: the posting account, the
// counter and send in its bar, the editor, the status replied to or
// reposted, the attached photo and the accessory bar. Escape or the close
// button closes it (asking to save changes); Ctrl+Return sends.
Item {
    id: root

    // What the page is made with, one property of its page object each.
    required property MainRouter router
    required property ComposeCubit compose
    required property ComposeController controller
    required property AccountActivityCubit activity

    // The page object and its controller go before the item while the card
    // slides away: bindings read them only while they are there.

    // The card's height as measured: the accessory bar's bottom and 16.
    property real cardHeight: 300
    readonly property real cardTop: placement.top(height, 0, 0, 0, cardHeight)

    function moveCard() {
        const duration = placement.moveMilliseconds(card.y, root.cardTop, root.height, 0, 0);
        move.stop();
        if (duration <= 0) {
            card.y = root.cardTop;
            return;
        }
        move.from = card.y;
        move.to = root.cardTop;
        move.duration = duration;
        move.start();
    }

    readonly property bool shownInWindow: visible && Window.window !== null

    // Once the card is in its window the editor takes the keys, later than a
    // page below it shown again at the same time (after the GIF maker), which
    // takes them too.
    function takeKeys() {
        if (root.shownInWindow)
            editor.forceActiveFocus();
    }
    // The linter of Qt 6.4 takes Qt.callLater for a property, not the method it is.
    onShownInWindowChanged: if (shownInWindow) Qt.callLater(root.takeKeys) // qmllint disable type
    onCardTopChanged: moveCard()
    Component.onCompleted: {
        card.y = root.cardTop;
        editor.text = root.controller.initialText;
        editor.select(root.controller.initialSelectionStart, root.controller.initialSelectionEnd);
        if (root.shownInWindow)
            editor.forceActiveFocus();
        // The linter of Qt 6.4 takes Qt.callLater for a property, not the method it is.
        Qt.callLater(root.controller.shown); // qmllint disable type
    }

    CardPlacement {
        id: placement
    }

    NumberAnimation {
        id: move
        target: card
        property: "y"
        easing.type: Easing.BezierSpline
        easing.bezierCurve: [0.645, 0.045, 0.355, 1, 1, 1]
    }

    // Escape (or Alt+Left) closes and Ctrl+Enter sends, from the editor or
    // any control of the card; the keys reach the page only while it has the
    // focus, so the GIF maker over it keeps its own.
    function handleKey(event) {
        const send = (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
            && (event.modifiers & Qt.ControlModifier);
        const close = event.key === Qt.Key_Escape
            || (event.key === Qt.Key_Left && (event.modifiers & Qt.AltModifier));
        if (send)
            root.controller?.send();
        else if (close)
            root.controller?.close();
        event.accepted = send || close;
    }

    Keys.onPressed: event => root.handleKey(event)

    Connections {
        target: root.controller?.notices ?? null

        function onAlertShown(title, message, actions) {
            CommonUI.showAlert(root, message, {
                title: title,
                actions: actions
            });
        }
        function onLoadingShown(text) {
            CommonUI.showLoading(root, text);
        }
        function onLoadingHidden() {
            CommonUI.hideLoading();
        }
        function onSnackBarShown(title, contentType) {
            CommonUI.showSnackBar(root, title, {
                "contentType": contentType
            });
        }
    }

    Connections {
        target: root.controller

        function onLeaving() {
            editor.focus = false;
            root.focus = true;
        }
        function onEditorReplaced(text, cursor) {
            editor.text = text;
            editor.cursorPosition = cursor;
            editor.forceActiveFocus();
        }
    }

    // A picker or the GIF maker took the keys; the editor has them back when
    // it goes.
    Connections {
        target: root.controller?.attachment ?? null

        function onGifMakerLeft() {
            Qt.callLater(root.takeKeys); // qmllint disable type
        }
    }

    TimelineBuilder {
        id: tileBuilder
        photoStyle: Preferences.timelinePhotoStyle
        classicMode: Preferences.timelineClassicMode
        noAvatar: Preferences.timelineNoAvatar
        localeName: AppLocalizations.localeName
        webHost: root.router ? root.router.webHost : ""
    }

    FilePicker {
        id: photoPicker
        objectName: "composePhotoPicker"
        shownOn: root
        title: qsTrId("compose-photo-library")
        fileMode: FileDialog.OpenFiles
        nameFilters: ["Images (*.jpg *.jpeg *.png *.gif *.heic *.heif *.webp *.bmp *.tif *.tiff *.arw *.cr2 *.cr3 *.nef *.dng *.raf *.orf *.rw2)"]
        onAccepted: {
            editor.forceActiveFocus();
            root.controller.attachment.imagesPicked(selectedFiles);
        }
        onRejected: editor.forceActiveFocus()
    }

    FilePicker {
        id: videoPicker
        objectName: "composeVideoPicker"
        shownOn: root
        title: qsTrId("compose-gif")
        fileMode: FileDialog.OpenFile
        nameFilters: ["Videos (*.avi *.flv *.mkv *.mov *.mp4 *.m4v *.mpeg *.webm *.wmv)"]
        onAccepted: {
            editor.forceActiveFocus();
            root.controller.attachment.videoPicked(selectedFile);
        }
        onRejected: editor.forceActiveFocus()
    }

    Rectangle {
        id: card
        objectName: "composeCard"

        x: Math.round((root.width - width) / 2)
        width: Math.min(640, root.width - 16)
        height: Math.min(content.implicitHeight, root.height - y - 8)
        radius: 16
        color: Theme.surface
        border.width: 1
        border.color: Theme.outlineVariant
        clip: true

        Column {
            id: content
            width: parent.width

            ComposeAppBar {
                width: parent.width
                controller: root.controller
                activity: root.activity
            }

            Flickable {
                id: body
                width: parent.width
                height: Math.min(contentHeight, Math.max(120, root.height - root.cardTop - 8 - 56 - accessory.height - photoRow.height - 16))
                contentHeight: bodyColumn.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                // Scrolling the card lets the editor go.
                onMovementStarted: if (editor.activeFocus) root.forceActiveFocus()

                Column {
                    id: bodyColumn
                    width: body.width

                    TextArea {
                        id: editor
                        objectName: "composeEditor"
                        width: parent.width
                        leftPadding: 16
                        rightPadding: 16
                        topPadding: 8
                        bottomPadding: 16
                        wrapMode: TextEdit.Wrap
                        // A reply's other mentions stay selected while a button is used.
                        persistentSelection: true
                        textFormat: TextEdit.PlainText
                        placeholderText: root.controller?.placeholder ?? ""
                        font: CommonTextStyle.body.font
                        color: Theme.onSurface
                        placeholderTextColor: Theme.onSurfaceVariant
                        background: null
                        Keys.onPressed: event => root.handleKey(event)
                        onTextChanged: root.controller.editorChanged(text, cursorPosition)
                        onCursorPositionChanged: root.controller.editorChanged(text, cursorPosition)
                    }

                    Repeater {
                        model: root.controller?.hasTarget ? 1 : 0
                        delegate: StatusTile {
                            width: bodyColumn.width
                            item: root.controller?.target
                            builder: tileBuilder
                        }
                    }
                }
            }

            Item {
                id: photoRow
                width: parent.width
                height: root.controller?.attachment.photoPath ? 96 : 0
                visible: height > 0

                ComposePhotoThumbnail {
                    x: 16
                    y: 8
                    attachment: root.controller?.attachment ?? null
                }
            }

            ComposeAccessoryWidget {
                id: accessory
                objectName: "composeAccessory"
                width: parent.width
                controller: root.controller
                onPickPhotos: photoPicker.open()
                onPickVideo: videoPicker.open()
                onAddMention: root.controller.insertAtCursor("@", editor.selectionStart, 0)
                onAddHashtag: root.controller.insertAtCursor("##", editor.selectionStart, -1)
                onToggleLocation: root.controller.toggleLocation()
                onMentionChosen: index => root.controller.chooseMention(index)
                onHeightChanged: root.measure()
                onYChanged: root.measure()
            }

            Item {
                width: 1
                height: 16
            }
        }
    }

    function measure() {
        const measured = accessory.y + accessory.height + 16;
        if (measured > 0)
            root.cardHeight = measured;
    }
}
