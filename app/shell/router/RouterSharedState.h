#pragma once

#include "data/models/UserProfile.h"
#include "logic/timeline/StatusListItem.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace tavlo {

// What outlives one router: values a link hands to the route it leads to,
// the location to open once the next router's shell stands (after an
// account switch), and whether a router was built for an initialized account
// state yet. The application root keeps one for the process.
struct RouterSharedState {
    std::optional<StatusListItem> pendingStatusItem;
    // The gallery's items of the photo link followed last; null when none.
    QVariant pendingGalleryItems;
    std::optional<UserProfile> pendingUserProfile;
    std::optional<QString> pendingLocation;
    bool routerBuiltOnce = false;
    // The location the platform asked the first router to start at.
    std::optional<QString> platformDefaultLocation;
};

} // namespace tavlo
