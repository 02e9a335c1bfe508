/*
 * Answers questions about a router's state: top-level entries, where a shell entry stands for the
 * tab branches, plus one match stack per branch. The shown page is the last entry, or the current
 * branch's top when that entry is the shell.
 */
#include "shell/router/RouterConfiguration.h"

namespace tavlo {

std::optional<int> RouterConfiguration::shellIndex() const
{
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).isShell())
            return i;
    }
    return std::nullopt;
}

const RouteMatch* RouterConfiguration::top() const
{
    if (entries.isEmpty())
        return nullptr;
    if (!entries.last().isShell())
        return &entries.last();
    return branchTop(currentBranch);
}

const RouteMatch* RouterConfiguration::branchTop(Branch::Index branch) const
{
    if (branches.at(branch).isEmpty())
        return nullptr;
    return &branches.at(branch).last();
}

QString RouterConfiguration::location() const
{
    const RouteMatch* shown = top();
    return shown ? shown->location : QString();
}

// The shell entry is skipped, and a key used in several places appears once.
QSet<QString> RouterConfiguration::pageKeys() const
{
    QSet<QString> keys;
    for (const RouteMatch& entry : entries) {
        if (!entry.isShell())
            keys.insert(entry.pageKey);
    }
    for (const auto& branch : branches) {
        for (const RouteMatch& match : branch)
            keys.insert(match.pageKey);
    }
    return keys;
}

RouterConfiguration RouterConfiguration::withoutBranchMatchesFrom(Branch::Index branch, int depth) const
{
    RouterConfiguration copy = *this;
    // Keeps the first depth matches of the branch: depth 1 on a stack of three leaves its root. A
    // negative depth, or one at or past the size, changes nothing.
    if (depth >= 0) {
        QList<RouteMatch>& stack = copy.branches[branch];
        if (depth < stack.size())
            stack.resize(depth);
    }
    return copy;
}

} // namespace tavlo
