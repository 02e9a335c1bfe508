/*
 * Builds the names a reply addresses besides the replied status's author. It parses the replied
 * status's mentions, strips the "@", takes a user id from each mention's link, and skips the
 * author and the poster. Each name is kept once, by its first spelling, in the order the mentions
 * appear; text joins the names for the reply box.
 */
#include "logic/compose/ReplyMentions.h"

#include "logic/parser/StatusParser.h"

#include <QUrl>

#include <algorithm>

namespace tavlo {
namespace {

// The user id a mention links to: the last segment of its address.
QString linkedUserId(const QString& href)
{
    const QString path = QUrl(href).path();
    return path.mid(path.lastIndexOf(u'/') + 1);
}

bool sameUser(const QString& name, const QString& id, const UserProfile& user)
{
    const auto same = [](const QString& a, const QString& b) {
        // An empty name or id never counts as a match, so a mention whose link has no id is not
        // taken for a user whose id is also empty.
        return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
    };
    return same(name, user.screenName) || same(id, user.id);
}

} // namespace

QStringList ReplyMentions::of(const Status& repliedTo, const UserProfile& poster)
{
    QStringList names;
    StatusParser parser {StatusListItem(repliedTo)};
    for (const StatusLinkMetaData& mention : parser.parse(false).mentions) {
        QString name = mention.text;
        if (name.startsWith(u'@'))
            name.remove(0, 1);
        const QString id = linkedUserId(mention.href);
        if (name.isEmpty() || sameUser(name, id, repliedTo.user) || sameUser(name, id, poster))
            continue;
        // The comparison ignores case, so "Bob" after "bob" is dropped and the first spelling
        // stays.
        const bool named = std::any_of(names.cbegin(), names.cend(),
            [&name](const QString& earlier) { return earlier.compare(name, Qt::CaseInsensitive) == 0; });
        if (!named)
            names.append(name);
    }
    return names;
}

QString ReplyMentions::text(const QStringList& names)
{
    if (names.isEmpty())
        return {};
    // ["a", "b"] gives "@a @b ".
    return QLatin1Char('@') + names.join(QStringLiteral(" @")) + QLatin1Char(' ');
}

} // namespace tavlo
