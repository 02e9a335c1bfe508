#pragma once

#include "data/store/UserAccount.h"

#include <QList>

#include <functional>
#include <optional>

namespace tavlo {

// What the tab shell asks of the account holders and the widget feed: the
// signed-in accounts, the selected one, a check of their unread counters and
// a rewrite of the home-screen widget's data. The application root fills it
// from the holders it keeps.
struct TabShellAccounts {
    std::function<QList<UserAccount>()> all;
    std::function<std::optional<UserAccount>()> selected;
    std::function<void(const QList<UserAccount>&)> checkNotifications;
    std::function<void(const QList<UserAccount>&)> refreshHomeWidget;
};

} // namespace tavlo
