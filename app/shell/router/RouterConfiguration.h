#pragma once

#include "shell/router/Branch.h"
#include "shell/router/RouteMatch.h"

#include <QList>
#include <QSet>
#include <QString>

#include <array>
#include <optional>

namespace tavlo {

// Everything the router shows, as a value: the stack of top-level entries
// (pages, and at most one shell) and, for the shell, one stack per tab branch
// with the branch shown. Operations return a changed copy; layouts compare
// copies to animate what changed.
struct RouterConfiguration {
    // Bottom first. An entry whose route is the shell stands for the branches.
    QList<RouteMatch> entries;
    // Each branch's stack, its root first; empty for a branch not shown yet.
    std::array<QList<RouteMatch>, Branch::kCount> branches;
    Branch::Index currentBranch = Branch::Home;

    bool isEmpty() const { return entries.isEmpty(); }
    // The index of the shell among the entries; none without a shell.
    std::optional<int> shellIndex() const;
    // Whether the bottom entry is the shell.
    bool startsWithShell() const { return !entries.isEmpty() && entries.first().isShell(); }
    // The match shown on top; null for an empty configuration.
    const RouteMatch* top() const;
    // The branch's top match; null for an empty branch.
    const RouteMatch* branchTop(Branch::Index branch) const;
    // The text of the location shown; empty for an empty configuration.
    QString location() const;
    // The page key of every entry and every branch match.
    QSet<QString> pageKeys() const;

    // A copy without the branch's matches from depth on (depth 0 empties it).
    RouterConfiguration withoutBranchMatchesFrom(Branch::Index branch, int depth) const;
};

} // namespace tavlo
