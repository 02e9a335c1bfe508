import QtQuick
import QtQuick.Layouts
import Tavlo

// Pictures and what sits on them: a tall photo drawn in strips (scrolled to
// the seam between the first two) and its placeholder for a file that does
// not decode, controls over a photo in the media icon colours, and a bar
// that collapses with its list, half way. The seam shows as a break in the
// diagonal lines if the strips are out of place.
Item {
    id: page

    required property var fixture

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 24

        ColumnLayout {
            Layout.preferredWidth: 220
            Layout.maximumWidth: 220
            Layout.fillHeight: true
            spacing: 8

            Text {
                Layout.fillWidth: true
                elide: Text.ElideRight
                text: "400 × 9000 in strips, at half size"
                font: CommonTextStyle.footnote.font
                color: Theme.secondaryText
            }
            Flickable {
                id: stripView
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                contentWidth: strips.width * strips.scale
                contentHeight: strips.height * strips.scale

                TiledPhoto {
                    id: strips
                    width: implicitWidth
                    height: implicitHeight
                    transformOrigin: Item.TopLeft
                    scale: 0.5
                    source: page.fixture.tall_photo
                    // The first seam, at 4,096, in the middle of the view.
                    onStatusChanged: stripView.contentY = 4096 * scale - stripView.height / 2
                }
            }
            TiledPhoto {
                Layout.fillWidth: true
                Layout.preferredHeight: 120
                source: page.fixture.broken_photo
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 20

            Rectangle {
                id: photo
                Layout.fillWidth: true
                Layout.preferredHeight: 220
                radius: 12
                clip: true
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "#f6d365" }
                    GradientStop { position: 0.5; color: "#fda085" }
                    GradientStop { position: 1; color: "#2b5876" }
                }
                IconThemeOverMedia {
                    id: overMedia
                }
                Row {
                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.margins: 12
                    spacing: 12
                    // The app bar creates its flexibleSpace component in a context of its own,
                    // which Qt 6.4 refuses for a bound file, so this file is not bound, and the
                    // linter cannot see that the components here reach the ids of this file.
                    // qmllint disable unqualified
                    Repeater {
                        model: ["close", "more"]
                        AppIcon {
                            required property string modelData
                            name: modelData
                            size: overMedia.size
                            color: overMedia.color
                        }
                    }
                    // qmllint enable unqualified
                }
                Text {
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: 12
                    text: "1 / 4"
                    font: CommonTextStyle.footnote.font
                    color: overMedia.secondaryColor
                }
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true

                ListView {
                    id: list
                    anchors.fill: parent
                    topMargin: 160
                    model: 30
                    // Half way between expanded and collapsed.
                    Component.onCompleted: contentY = -topMargin + 52
                    // qmllint disable unqualified
                    delegate: CommonListTile {
                        id: row
                        required property int index
                        width: list.width
                        height: 48
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            x: 16
                            text: "Row " + (row.index + 1)
                            font: CommonTextStyle.body.font
                            color: Theme.text
                        }
                        CommonDivider {
                            anchors.bottom: parent.bottom
                            width: parent.width
                        }
                    }
                    // qmllint enable unqualified
                }
                SliverAppBar {
                    width: parent.width
                    flickable: list
                    expandedHeight: 160
                    title: "Collapsing bar"
                    backdrop: list
                    flexibleSpace: Component {
                        Rectangle {
                            color: Theme.primaryContainer
                            Text {
                                anchors.left: parent.left
                                anchors.bottom: parent.bottom
                                anchors.margins: 16
                                text: "Expanded"
                                font: CommonTextStyle.title2.font
                                color: Theme.onPrimaryContainer
                            }
                        }
                    }
                    AppIcon { name: "search"; color: Theme.onSurface }
                }
            }
        }
    }
}
