#pragma once

#include <QString>

#include <optional>

namespace tavlo {

// What outlives one router: the location to open once the next router's
// shell stands (after an account switch), and whether a router was built for
// an initialized account state yet. The application root keeps one for the process.
struct RouterSharedState {
    std::optional<QString> pendingLocation;
    bool routerBuiltOnce = false;
    // The location the platform asked the first router to start at.
    std::optional<QString> platformDefaultLocation;
};

} // namespace tavlo
