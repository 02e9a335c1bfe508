#include "shell/tabs/TabKeyCommands.h"

#include "shell/router/MainRouter.h"
#include "shell/router/TabSpec.h"

#include <array>
#include <optional>

namespace tavlo {

namespace {

struct KeyCommand {
    const char* sequence;
    // The branch the key shows; none opens the compose card.
    std::optional<Branch::Index> branch;
};

const std::array<KeyCommand, 6>& keyCommands()
{
    static const std::array<KeyCommand, 6> commands {{
        {"Ctrl+1", homeTab().branch},
        {"Ctrl+2", mentionsTab().branch},
        {"Ctrl+3", searchTab().branch},
        {"Ctrl+4", profileTab().branch},
        {"Ctrl+5", messagesTab().branch},
        {"Ctrl+N", std::nullopt},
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
    if (!m_router || command < 0 || command >= int(keyCommands().size()))
        return;
    const std::optional<Branch::Index> branch = keyCommands().at(command).branch;
    if (branch)
        m_router->showTab(*branch);
    else
        m_router->composeFromSystem();
}

} // namespace tavlo
