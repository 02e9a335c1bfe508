/*
 * A fixed table pairs seven key sequences with an action, indexed by position. sequences lists the
 * table's text in that order, and activate runs the entry at an index through the router. The
 * first five entries show a tab's branch; the last two open compose and settings.
 */
#include "shell/tabs/TabKeyCommands.h"

#include "shell/router/MainRouter.h"
#include "shell/router/TabSpec.h"

#include <array>

namespace tavlo {

namespace {

enum class Action { ShowTab, Compose, Settings };

// Each entry with a non-ShowTab action keeps the default branch, which activate never reads.
struct KeyCommand {
    const char* sequence;
    Action action;
    // The branch ShowTab shows.
    Branch::Index branch = Branch::Home;
};

const std::array<KeyCommand, 7>& keyCommands()
{
    // A function-local static built once on first use, so sequences and activate always see the
    // same order.
    static const std::array<KeyCommand, 7> commands {{
        {"Ctrl+1", Action::ShowTab, homeTab().branch},
        {"Ctrl+2", Action::ShowTab, mentionsTab().branch},
        {"Ctrl+3", Action::ShowTab, searchTab().branch},
        {"Ctrl+4", Action::ShowTab, profileTab().branch},
        {"Ctrl+5", Action::ShowTab, messagesTab().branch},
        {"Ctrl+N", Action::Compose},
        {"Ctrl+,", Action::Settings},
    }};
    return commands;
}

} // namespace

TabKeyCommands::TabKeyCommands(QObject* parent)
    : QObject(parent)
{
}

void TabKeyCommands::setRouter(MainRouter* router)
{
    if (m_router == router)
        return;
    m_router = router;
    emit routerChanged();
}

QStringList TabKeyCommands::sequences() const
{
    QStringList sequences;
    for (const KeyCommand& command : keyCommands())
        sequences.append(QLatin1String(command.sequence));
    return sequences;
}

void TabKeyCommands::activate(int command)
{
    // Negative or too large indexes, and a router that is unset or destroyed (the QPointer is then
    // null), are ignored.
    if (!m_router || command < 0 || command >= int(keyCommands().size()))
        return;
    const KeyCommand& key = keyCommands().at(command);
    switch (key.action) {
    case Action::ShowTab:
        m_router->showTab(key.branch);
        return;
    case Action::Compose:
        m_router->composeFromSystem();
        return;
    case Action::Settings:
        m_router->showSettingsSheet();
        return;
    }
}

} // namespace tavlo
