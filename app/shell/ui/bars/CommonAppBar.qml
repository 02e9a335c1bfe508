import QtQuick
import QtQuick.Layouts
import Tavlo

// The bar at the top of a page: the back button (or a given leading item),
// the title in the headline style, and the actions. With liquid glass on the
// bar itself is clear: the title, the leading button and each action sit on
// glass capsules, and the surface fades out below the bar. Tapping the title
// scrolls the page to its top.
Item {
    id: root

    property string title
    property bool centerTitle: true
    property bool liquidGlassTitle: true
    property bool automaticallyImplyLeading: true
    property Component leading: null
    // Controls placed in the bar, each on a capsule of its own under glass.
    default property list<Item> actions
    property color backgroundColor: Theme.surface
    // The title's and the back button's colour (over a picture, its icon colour).
    property color foregroundColor: Theme.onSurface
    property real toolbarHeight: 56
    // Drawn behind the bar's controls (the expanded part of a collapsing bar).
    property Component flexibleSpace: null
    property real flexibleSpaceOpacity: 1
    // What the glass refracts: the page content under the bar.
    property Item backdrop: null
    // The page's panel, for the scroll-to-top request.
    property int panelDepth: -1
    property int panelBranch: -1

    property bool glass: Preferences.liquidGlass
    property bool frosted: Preferences.frostedGlass

    // The leading control shown (the back button or the given one).
    readonly property Item leadingItem: leadingLoader.item as Item

    signal backRequested

    implicitHeight: toolbarHeight
    implicitWidth: 320

    // A click on the bar is the bar's: a row scrolled under it never sees it.
    TapHandler {
        gesturePolicy: TapHandler.ReleaseWithinBounds
    }

    Rectangle {
        anchors.fill: parent
        visible: !root.glass
        color: root.backgroundColor
    }
    // The surface fading out under a glass bar, reaching 20 below it.
    Rectangle {
        visible: root.glass
        width: parent.width
        height: parent.height + 20
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b, 0.9)
            }
            GradientStop {
                position: 0.7
                color: Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b, 0.2)
            }
            GradientStop {
                position: 1
                color: "transparent"
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: root.flexibleSpace !== null
        sourceComponent: root.flexibleSpace
        opacity: root.flexibleSpaceOpacity
    }

    RowLayout {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: root.toolbarHeight
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 8

        // The leading control keeps its own size, centred on a capsule of
        // its own like the actions, so what scrolls under the bar never runs
        // under it.
        LiquidGlassLayer {
            Layout.alignment: Qt.AlignVCenter
            Layout.preferredWidth: 48
            Layout.preferredHeight: 48
            backdrop: root.backdrop
            plainCapsule: false
            // Without a leading control the place stays, bare.
            liquid: leadingLoader.active && root.glass && !root.frosted
            frosted: leadingLoader.active && root.glass && root.frosted

            Loader {
                id: leadingLoader
                anchors.centerIn: parent
                active: root.leading !== null || root.automaticallyImplyLeading
                // Not "??": compiled by Qt 6.4 it always gives the back button.
                sourceComponent: root.leading !== null ? root.leading : backButton
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            LiquidGlassLayer {
                id: titleCapsule
                anchors.verticalCenter: parent.verticalCenter
                x: root.centerTitle ? Math.round((parent.width - width) / 2) : 0
                width: Math.min(parent.width, titleText.implicitWidth + 32)
                height: 48
                visible: root.title.length > 0
                backdrop: root.backdrop
                plainCapsule: false
                liquid: root.glass && !root.frosted
                frosted: root.glass && root.frosted
                enabled: root.liquidGlassTitle
                opacity: root.glass && !root.liquidGlassTitle ? 0 : 1
            }
            Text {
                id: titleText
                anchors.verticalCenter: parent.verticalCenter
                x: root.centerTitle ? Math.round((parent.width - width) / 2) : 16
                width: Math.min(implicitWidth, parent.width - 32)
                text: root.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: CommonTextStyle.headline.font
                color: root.foregroundColor
            }
            // The whole capsule scrolls the page to its top, and the click
            // stays here: nothing under the bar sees it.
            Item {
                anchors.fill: titleCapsule
                visible: titleCapsule.visible

                TapHandler {
                    gesturePolicy: TapHandler.ReleaseWithinBounds
                    onTapped: CommonUI.scrollPageToTop(root.panelDepth, root.panelBranch)
                }
            }
        }
        Row {
            Layout.alignment: Qt.AlignVCenter
            spacing: 8
            // Loader of Qt 6.4 refuses components of a file with `pragma ComponentBehavior:
            // Bound` (it makes each object in a context of its own), so this file is not
            // bound, and the linter cannot see that a component here reaches the ids of
            // this file, which it does.
            // qmllint disable unqualified
            Repeater {
                model: root.actions.length
                delegate: LiquidGlassLayer {
                    required property int index
                    // A text action ("Report") needs more room than an icon.
                    width: Math.max(48, root.actions[index].implicitWidth + 8)
                    height: 48
                    backdrop: root.backdrop
                    plainCapsule: false
                    liquid: root.glass && !root.frosted
                    frosted: root.glass && root.frosted
                    Component.onCompleted: {
                        const action = root.actions[index]
                        action.parent = this
                        action.anchors.centerIn = this
                    }
                }
            }
            // qmllint enable unqualified
        }
    }

    // qmllint disable unqualified
    Component {
        id: backButton
        Item {
            width: 48
            height: 48
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId("common-back")

            AppIcon {
                anchors.centerIn: parent
                name: "back"
                color: root.foregroundColor
            }
            TapHandler {
                onTapped: root.backRequested()
            }
        }
    }
    // qmllint enable unqualified
}
