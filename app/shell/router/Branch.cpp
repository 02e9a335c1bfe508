/*
 * Converts between branch indexes, bounds-checked integers, route names and paths.
 */
#include "shell/router/Branch.h"

namespace tavlo::Branch {

std::optional<Index> at(int index)
{
    // With six branches, both 6 and -1 give none.
    if (index < 0 || index >= kCount)
        return std::nullopt;
    return Index(index);
}

QString name(Index branch)
{
    switch (branch) {
    case Home:
        return QStringLiteral("home");
    case Mentions:
        return QStringLiteral("mentions");
    case ComposePlaceholder:
        return QStringLiteral("compose_placeholder");
    case Search:
        return QStringLiteral("search");
    case Account:
        return QStringLiteral("account");
    case PrivateMessages:
        // Breaking out returns "privatemsg", which is also what any value outside the listed cases
        // gets.
        break;
    }
    return QStringLiteral("privatemsg");
}

QString path(Index branch)
{
    return u'/' + name(branch);
}

std::optional<Index> named(const QString& name)
{
    // A linear scan of every index; comparison is exact, so "Home" or "home/" gives none.
    for (int index = 0; index < kCount; ++index) {
        if (Branch::name(Index(index)) == name)
            return Index(index);
    }
    return std::nullopt;
}

} // namespace tavlo::Branch
