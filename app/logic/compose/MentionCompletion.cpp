/*
 * Finds the "@name" that ends at the cursor, lists the known profiles whose id or screen name
 * contains that name, and writes a chosen screen name in its place. The Query from queryAt is what
 * candidates and complete both take, so a caller goes queryAt, then candidates, then complete with
 * one of the listed screen names.
 */
#include "logic/compose/MentionCompletion.h"

#include <QRegularExpression>

#include <algorithm>

namespace tavlo {

std::optional<MentionCompletion::Query> MentionCompletion::queryAt(const QString& text, qsizetype cursor)
{
    if (text.trimmed().isEmpty() || cursor < 0 || cursor > text.size())
        return std::nullopt;
    // Group 2 is the name: one or more characters that are neither whitespace nor angle brackets.
    // The lazy trailing group takes nothing at the end, so the match ends right after the name.
    static const QRegularExpression mention(QStringLiteral("(@)([^<>\\s]+)(\\s*?)"));
    QRegularExpressionMatchIterator matches = mention.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        // For "hi @bo" with the cursor at 6, the match runs from 3 to 6 and gives Query {3, 6,
        // "bo"}; with the cursor at 5 nothing ends there, so there is no query.
        if (match.capturedStart() < cursor && match.capturedEnd() == cursor)
            return Query {match.capturedStart(), match.capturedEnd(), match.captured(2)};
        // Matches come in text order, so once one starts at or after the cursor, no later one can
        // end at it.
        if (match.capturedStart() >= cursor)
            break;
    }
    return std::nullopt;
}

QList<UserProfile> MentionCompletion::candidates(
    const Query& query, const QHash<QString, UserProfile>& profiles)
{
    QList<UserProfile> found;
    for (const UserProfile& profile : profiles) {
        // The containment test is case-sensitive; the name is never empty, since the expression
        // needs at least one character.
        if (profile.id.contains(query.name) || profile.screenName.contains(query.name))
            found.append(profile);
    }
    std::sort(found.begin(), found.end(), [](const UserProfile& a, const UserProfile& b) {
        return a.screenName.compare(b.screenName, Qt::CaseInsensitive) < 0;
    });
    return found;
}

MentionCompletion::Completed MentionCompletion::complete(
    const QString& text, const Query& query, const QString& screenName)
{
    const QString mention = QLatin1Char('@') + screenName + QLatin1Char(' ');
    QString completed = text;
    // For "hi @bo", Query {3, 6} and screen name "bob", the text becomes "hi @bob " and the cursor
    // goes to 3 + 5 = 8.
    completed.replace(query.start, query.end - query.start, mention);
    return {completed, query.start + mention.size()};
}

} // namespace tavlo
