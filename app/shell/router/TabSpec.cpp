/*
 * Defines the tabs, the phone tab bar, each tab's unread count and how many alternatives a slot
 * offers. Each tab function returns a new value, and unreadCountOf recognises a tab by comparing
 * its branch with theirs.
 */
#include "shell/router/TabSpec.h"

#include <algorithm>

namespace tavlo {

TabSpec homeTab()
{
    return {QStringLiteral("home"), QStringLiteral("home-filled"), QStringLiteral("tab-home"), Branch::Home};
}

TabSpec mentionsTab()
{
    return {QStringLiteral("mentions"), QStringLiteral("mentions-filled"), QStringLiteral("tab-mentions"),
        Branch::Mentions};
}

TabSpec searchTab()
{
    return {QStringLiteral("search"), QStringLiteral("search-filled"), QStringLiteral("tab-search"),
        Branch::Search};
}

TabSpec profileTab()
{
    return {QStringLiteral("person"), QStringLiteral("person-filled"), QStringLiteral("tab-my-space"),
        Branch::Account};
}

TabSpec messagesTab()
{
    return {QStringLiteral("messages"), QStringLiteral("messages-filled"), QStringLiteral("tab-messages"),
        Branch::PrivateMessages};
}

QList<TabBarSlot> phoneSlots()
{
    // Five slots: the compose slot has no tabs, so isAction is true for it, and the last slot
    // holds two tabs.
    return {TabBarSlot {.tabs = {homeTab()}}, TabBarSlot {.tabs = {mentionsTab()}},
        TabBarSlot {.actionIcon = QStringLiteral("compose"),
            .actionLabelId = QStringLiteral("sidebar-compose"),
            .actionLocation = QStringLiteral("/compose/new"),
            .longPressLocation = QStringLiteral("/drafts")},
        TabBarSlot {.tabs = {searchTab()}}, TabBarSlot {.tabs = {profileTab(), messagesTab()}}};
}

qint64 unreadCountOf(const TabSpec& tab, const Notification& notification)
{
    // Only the branch is compared, so a tab with other icons but the mentions branch still gets
    // the mentions count.
    if (tab.branch == mentionsTab().branch)
        return notification.mentions;
    if (tab.branch == messagesTab().branch)
        return notification.directMessages;
    if (tab.branch == profileTab().branch)
        return notification.friendRequests;
    return 0;
}

int mostAlternatives(const QList<TabBarSlot>& barSlots)
{
    qsizetype most = 0;
    for (const TabBarSlot& slot : barSlots)
        most = std::max(most, slot.tabs.size() - 1);
    return int(most);
}

} // namespace tavlo
