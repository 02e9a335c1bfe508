#pragma once

#include "shell/router/RouterConfiguration.h"

#include <QHash>
#include <QSet>

#include <functional>

namespace tavlo {

// The last matches shown in each branch of the shell, recorded on every
// change of the router, so a layout that takes over (phone stacks, panels)
// finds every branch as it was left and the pages it shows stay cached.
class BranchMatchRegistry {
public:
    // Keeps the branch's matches, unless the shell is not at the bottom of
    // the configuration.
    void record(Branch::Index branch, const RouterConfiguration& configuration);
    void forEach(
        const std::function<void(Branch::Index branch, const QList<RouteMatch>& matches)>& callback) const;
    QList<RouteMatch> matches(Branch::Index branch) const { return m_byBranch.value(branch); }
    // The page keys of every recorded match.
    QSet<QString> pageKeys() const;
    void reset() { m_byBranch.clear(); }

private:
    QHash<Branch::Index, QList<RouteMatch>> m_byBranch;
};

} // namespace tavlo
