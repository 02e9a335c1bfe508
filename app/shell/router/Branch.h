#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqml.h>

#include <optional>

namespace tavlo {

// The tab branches of the shell, in the order of the router's stacks: each
// has a stack of pages, the tab bar shows them and keys select them.
namespace Branch {
Q_NAMESPACE
QML_ELEMENT

enum Index {
    Home,
    Mentions,
    // The compose button's place in the tab bar; its branch is never shown.
    ComposePlaceholder,
    Search,
    Account,
    PrivateMessages,
};
Q_ENUM_NS(Index)

inline constexpr int kCount = PrivateMessages + 1;

// The branch at an index handed in from QML or an event; none out of range.
std::optional<Index> at(int index);
// The name of the branch's route, the first segment of its locations:
// "home", "mentions", "compose_placeholder", "search", "account", "privatemsg".
QString name(Index branch);
// "/" and the name.
QString path(Index branch);
// The branch of a name; none for a name no branch has.
std::optional<Index> named(const QString& name);

} // namespace Branch

} // namespace tavlo
