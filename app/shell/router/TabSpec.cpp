#include "shell/router/TabSpec.h"

namespace tavlo {

TabSpec homeTab()
{
    return {QStringLiteral("home"), QStringLiteral("home-filled"), QStringLiteral("tab-home"), 0};
}

TabSpec mentionsTab()
{
    return {QStringLiteral("mentions"), QStringLiteral("mentions-filled"), QStringLiteral("tab-mentions"), 1};
}

TabSpec searchTab()
{
    return {QStringLiteral("search"), QStringLiteral("search-filled"), QStringLiteral("tab-search"), 3};
}

TabSpec profileTab()
{
    return {QStringLiteral("person"), QStringLiteral("person-filled"), QStringLiteral("tab-my-space"), 4};
}

TabSpec messagesTab()
{
    return {QStringLiteral("messages"), QStringLiteral("messages-filled"), QStringLiteral("tab-messages"), 5};
}

QList<TabBarSlot> phoneSlots()
{
    return {TabBarSlot {.tabs = {homeTab()}}, TabBarSlot {.tabs = {mentionsTab()}},
        TabBarSlot {.actionIcon = QStringLiteral("compose"),
            .actionLocation = QStringLiteral("/compose/new"),
            .longPressLocation = QStringLiteral("/drafts")},
        TabBarSlot {.tabs = {searchTab()}}, TabBarSlot {.tabs = {profileTab(), messagesTab()}}};
}

} // namespace tavlo
