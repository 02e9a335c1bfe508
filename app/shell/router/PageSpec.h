#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

namespace tavlo {

// One state holder a page needs: its type name ("UserTimelineCubit") and
// what it is built with (user id, timeline id, query, initial items...).
struct HolderSpec {
    QString type;
    QVariantMap arguments;

    bool operator==(const HolderSpec&) const = default;
};

// What a route's page is made of: the page (its registered name), the values
// the page itself takes, and its state holders in the order they are built.
struct PageSpec {
    QString page;
    QVariantMap arguments;
    QList<HolderSpec> holders;

    bool operator==(const PageSpec&) const = default;
};

} // namespace tavlo
