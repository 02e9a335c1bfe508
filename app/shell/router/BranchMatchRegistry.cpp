#include "shell/router/BranchMatchRegistry.h"

#include <algorithm>

namespace tavlo {

void BranchMatchRegistry::record(int branch, const RouterConfiguration& configuration)
{
    if (!configuration.startsWithShell() || branch < 0 || branch >= RouterConfiguration::kBranchCount)
        return;
    m_byBranch.insert(branch, configuration.branches.at(branch));
}

void BranchMatchRegistry::forEach(
    const std::function<void(int branch, const QList<RouteMatch>& matches)>& callback) const
{
    QList<int> branches = m_byBranch.keys();
    std::sort(branches.begin(), branches.end());
    for (int branch : branches)
        callback(branch, m_byBranch.value(branch));
}

QSet<QString> BranchMatchRegistry::pageKeys() const
{
    QSet<QString> keys;
    for (const QList<RouteMatch>& matches : m_byBranch) {
        for (const RouteMatch& match : matches)
            keys.insert(match.pageKey);
    }
    return keys;
}

} // namespace tavlo
