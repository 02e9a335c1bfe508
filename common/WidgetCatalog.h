#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tavlo {

// A saved search of an account, as the widget offers it.
struct CatalogSearch {
    QString query;
    QString name;

    bool operator==(const CatalogSearch&) const = default;
};

// A favourite user, as the widget offers them.
struct CatalogUser {
    QString userId;
    // The screen name.
    QString name;

    bool operator==(const CatalogUser&) const = default;
};

// The content filter rules the widget applies to the feeds it fetches.
struct CatalogFilters {
    QStringList statusIds;
    QStringList userIds;
    QStringList keywords;

    bool operator==(const CatalogFilters&) const = default;
};

struct CatalogAccount {
    // The account's unique id.
    QString id;
    // Its screen name.
    QString name;
    QString userId;
    QList<CatalogSearch> searches;
    QList<CatalogUser> users;

    bool operator==(const CatalogAccount&) const = default;
};

// "catalog.json" in the widget folder: what Tavlo tells the widget about the
// signed-in accounts. Tavlo writes it; the host and the widget only read it.
struct Catalog {
    // The format Tavlo writes; readers refuse newer ones.
    static constexpr int kVersion = 2;

    int version = kVersion;
    CatalogFilters filters;
    // Milliseconds since 1970 of the last round that fetched saved searches.
    qint64 updatedAt = 0;
    // "" when no account is selected.
    QString selectedAccountId;
    QList<CatalogAccount> accounts;

    // Compact JSON with the keys in the file's order: "version", "filters"
    // {"statusIds", "userIds", "keywords"}, "updatedAt", "selectedAccountId",
    // "accounts" [{"id", "name", "userId", "searches" [{"query", "name"}],
    // "users" [{"userId", "name"}]}].
    QByteArray toJson() const;

    // None unless the text is a catalog of a version up to kVersion: "version"
    // (an integer), an account's "id", a search's "query" and a user's
    // "userId" are required; other members may be absent or null and read as
    // empty ("updatedAt" as 0 unless it is a number); a member of the wrong
    // type anywhere refuses the whole file. Unknown members are ignored.
    static std::optional<Catalog> fromJson(const QByteArray& text);

    bool operator==(const Catalog&) const = default;
};

// What a reader uses when there is no catalog it may read: version 2 with no
// accounts and no filters. Built once, on first use.
const Catalog& defaultCatalog();

} // namespace tavlo
