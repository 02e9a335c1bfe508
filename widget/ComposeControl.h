#pragma once

#include <QUrl>

#include <functional>

namespace tavlo {

// The widget's second control: one button that brings Tavlo to the front
// with a new post. It only hands Tavlo's compose link to the desktop, which
// starts Tavlo or passes the link to the running one.
class ComposeControl {
public:
    // openUrl hands a link to the desktop (QDesktopServices::openUrl in the
    // program, a recorder in tests).
    explicit ComposeControl(std::function<void(const QUrl&)> openUrl);

    void press() const;

private:
    std::function<void(const QUrl&)> m_openUrl;
};

} // namespace tavlo
