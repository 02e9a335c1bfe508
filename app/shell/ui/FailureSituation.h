#pragma once

#include <QString>

namespace tavlo {

// What a page was doing when something failed, and what it shows meanwhile:
// all the failure notice needs from the page to choose its form.
struct FailureSituation {
    enum class Origin {
        // Newer content for the page, asked for by a pull, a tap on the tab
        // or the page itself.
        Refresh,
        // More of a list at its end or in one of its gaps, where the list
        // offers to try again.
        Paging,
        // Something the user did while the page stays usable.
        Action,
        // Something the user waits on behind the loading overlay.
        WaitedAction,
    };

    Origin origin = Origin::Action;
    // The page shows content the failure leaves in place.
    bool showsContent = false;
    // The page is visible in the active window.
    bool onScreen = true;
    // What failed, in the user's words ("Refresh failed"): the notice's title.
    QString title;
};

} // namespace tavlo
