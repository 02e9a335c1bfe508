pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// The photo in flight between a tile and the gallery, drawn over everything
// in the window from the tile's own decoded picture. It fills the window from
// its top left corner (the hero's rectangle is in the window's coordinates)
// and takes no input.
Item {
    id: root

    required property PhotoHero hero

    enabled: false

    // Stands in for the picture between flights; never drawn.
    Image {
        id: nothing
        visible: false
    }

    RoundedClip {
        objectName: "photoHeroProxy"
        x: root.hero.rect.x
        y: root.hero.rect.y
        width: root.hero.rect.width
        height: root.hero.rect.height
        radius: root.hero.radius
        image: root.hero.picture ? root.hero.picture as Image : nothing
        visible: root.hero.flying && root.hero.picture !== null
    }
}
