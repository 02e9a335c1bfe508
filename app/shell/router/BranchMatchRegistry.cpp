/*
 * Keeps one list of matches per branch, replaced on each record, and hands them out in branch
 * order.
 */
#include "shell/router/BranchMatchRegistry.h"

#include <algorithm>

namespace tavlo {

void BranchMatchRegistry::record(Branch::Index branch, const RouterConfiguration& configuration)
{
    if (!configuration.startsWithShell())
        return;
    // insert replaces any earlier list for this branch, so only the latest one is kept.
    m_byBranch.insert(branch, configuration.branches.at(branch));
}

void BranchMatchRegistry::forEach(
    const std::function<void(Branch::Index branch, const QList<RouteMatch>& matches)>& callback) const
{
    QList<Branch::Index> branches = m_byBranch.keys();
    // QHash has no defined order, so the keys are sorted to call back in enum order, starting with
    // Home.
    std::sort(branches.begin(), branches.end());
    for (Branch::Index branch : branches)
        callback(branch, m_byBranch.value(branch));
}

QSet<QString> BranchMatchRegistry::pageKeys() const
{
    QSet<QString> keys;
    // A set, so a page key recorded in several branches appears once.
    for (const QList<RouteMatch>& matches : m_byBranch) {
        for (const RouteMatch& match : matches)
            keys.insert(match.pageKey);
    }
    return keys;
}

} // namespace tavlo
