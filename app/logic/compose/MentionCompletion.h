#pragma once

#include "data/models/UserProfile.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace tavlo {

// Completing a mention being typed: the "@" and the name that end at the
// cursor, the users seen on screen that fit it, and the text with a chosen
// user's mention in its place.
class MentionCompletion {
public:
    MentionCompletion() = delete;

    // The range of "@name" that ends exactly at the cursor, and the name.
    struct Query {
        qsizetype start = 0;
        qsizetype end = 0;
        QString name;
    };
    // The text after a completion, and where the cursor goes.
    struct Completed {
        QString text;
        qsizetype cursor = 0;
    };

    // None for a blank text, or when no "@name" ends at the cursor.
    static std::optional<Query> queryAt(const QString& text, qsizetype cursor);
    // The profiles whose id or screen name contains the name, by screen name.
    static QList<UserProfile> candidates(const Query& query, const QHash<QString, UserProfile>& profiles);
    // The range replaced by "@", the screen name and a space; the cursor after it.
    static Completed complete(const QString& text, const Query& query, const QString& screenName);
};

} // namespace tavlo
