/*
 * A value type carrying a status tile's flags, sizes and paddings. It is exposed to QML as
 * constant gadget properties and compared member by member. TimelineBuilder::layoutOf fills it in;
 * the defaults here are the outer tile's.
 */
#pragma once

#include "data/store/Preferences.h"

#include <QObject>

namespace tavlo {

// Which parts a status tile draws and how far apart, decided once per tile
// from the parsed status, the builder's flags and the timeline settings.
struct StatusTileLayout {
    // Gives the struct properties without QObject, so it can be passed by value.
    Q_GADGET
    Q_PROPERTY(bool showsAvatar MEMBER showsAvatar CONSTANT)
    Q_PROPERTY(int avatarSize MEMBER avatarSize CONSTANT)
    Q_PROPERTY(bool showsAuthorLine MEMBER showsAuthorLine CONSTANT)
    Q_PROPERTY(bool authorOnTwoLines MEMBER authorOnTwoLines CONSTANT)
    Q_PROPERTY(bool showsText MEMBER showsText CONSTANT)
    Q_PROPERTY(bool selectableText MEMBER selectableText CONSTANT)
    Q_PROPERTY(bool showsPhoto MEMBER showsPhoto CONSTANT)
    Q_PROPERTY(tavlo::Preferences::PhotoStyle photoStyle MEMBER photoStyle CONSTANT)
    Q_PROPERTY(bool showsRepostLevels MEMBER showsRepostLevels CONSTANT)
    Q_PROPERTY(bool showsRepostCard MEMBER showsRepostCard CONSTANT)
    Q_PROPERTY(int horizontalPadding MEMBER horizontalPadding CONSTANT)
    Q_PROPERTY(int verticalPadding MEMBER verticalPadding CONSTANT)

public:
    bool showsAvatar = true;
    // layoutOf lowers this to 22 and the paddings to 10 and 8 for a repost tile.
    int avatarSize = 24;
    bool showsAuthorLine = true;
    bool authorOnTwoLines = false;
    bool showsText = true;
    bool selectableText = false;
    bool showsPhoto = false;
    Preferences::PhotoStyle photoStyle = Preferences::PhotoStyle::FullAspect;
    bool showsRepostLevels = false;
    bool showsRepostCard = false;
    int horizontalPadding = 16;
    int verticalPadding = 12;

    // The defaulted comparison compares every member in declaration order.
    bool operator==(const StatusTileLayout&) const = default;
};

} // namespace tavlo

// Registers the type so it can be carried in a QVariant.
Q_DECLARE_METATYPE(tavlo::StatusTileLayout)
