#pragma once

#include "data/models/Status.h"
#include "data/models/UserProfile.h"

#include <QString>
#include <QStringList>

namespace tavlo {

// The users a reply also addresses: those the replied status mentions,
// without its author (whose mention the reply starts with) and without the
// posting account, each compared by user id and by screen name, ignoring
// case, and each named once.
class ReplyMentions {
public:
    ReplyMentions() = delete;

    static QStringList of(const Status& repliedTo, const UserProfile& poster);
    // "@a @b " for the names; empty for none.
    static QString text(const QStringList& names);
};

} // namespace tavlo
