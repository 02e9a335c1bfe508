#pragma once

#include <QUrl>

namespace tavlo {

// The browser handed back the web sign-in callback.
struct WebLoginEvent {
    QUrl callback;
};

} // namespace tavlo
