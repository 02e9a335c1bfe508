#pragma once

#include <QUrl>

namespace tavlo {

// Opens a link outside the application, in the user's browser or the
// program registered for it. Tests hand in one that records instead.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    // Whether something took the link.
    virtual bool openUrl(const QUrl& url) = 0;

    // QDesktopServices.
    static UrlOpener& system();
};

} // namespace tavlo
