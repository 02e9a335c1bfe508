#include "logic/filter/FilterState.h"

#include "common/TavloNames.h"
#include "core/log/Logger.h"
#include "data/models/Status.h"
#include "logic/filter/KeywordFragment.h"

#include <QSet>

#include <algorithm>

namespace tavlo {

namespace {

const QString kUserGroup = QStringLiteral("User");
const QString kKeywordGroup = QStringLiteral("Keyword");

// A keyword that is no expression of its own is left out, so that one
// mistyped rule does not switch off all the others; so is one that names a
// group already named (the groups below tell the kinds of rule apart, and a
// second group of one name breaks the whole expression). One that matches the
// empty text would hide every status: it is left out with a warning, as
// rules stored before such keywords were refused, or imported, may hold one.
QStringList usableKeywords(const QStringList& keywords)
{
    QSet<QString> namedGroups {kUserGroup, kKeywordGroup};
    QStringList usable;
    int matchingEverything = 0;
    for (const QString& keyword : keywords) {
        const KeywordVerdict verdict = judgeKeyword(keyword);
        if (verdict == KeywordVerdict::MatchesEmptyText)
            ++matchingEverything;
        if (verdict != KeywordVerdict::Usable)
            continue;
        const QRegularExpression expression(keyword);
        QStringList names = expression.namedCaptureGroups();
        names.removeAll(QString());
        if (std::any_of(names.cbegin(), names.cend(),
                [&](const QString& name) { return namedGroups.contains(name); }))
            continue;
        namedGroups.unite(QSet<QString>(names.cbegin(), names.cend()));
        usable.append(keyword);
    }
    if (matchingEverything > 0) {
        logger().warning(
            QStringLiteral("Left out %1 filter keyword(s) that match any text").arg(matchingEverything));
    }
    return usable;
}

// One expression with a named group per kind of rule. User ids are escaped;
// keywords are expression fragments on purpose. "[s*]" is a class: links
// over https (or "*"), never over plain http.
std::shared_ptr<const QRegularExpression> compileTextTest(
    const QStringList& userIds, const QStringList& keywords)
{
    QStringList groups;
    if (!userIds.isEmpty()) {
        const QString profileLink
            = QStringLiteral("http[s*]://%1/").arg(QRegularExpression::escape(names::kServiceWebHost));
        QStringList links;
        for (const QString& userId : userIds)
            links.append(profileLink + QRegularExpression::escape(userId));
        groups.append(QStringLiteral("(?<%1>%2)").arg(kUserGroup, links.join(u'|')));
    }
    const QStringList fragments = usableKeywords(keywords);
    if (!fragments.isEmpty())
        groups.append(QStringLiteral("(?<%1>%2)").arg(kKeywordGroup, fragments.join(u'|')));
    if (groups.isEmpty())
        return nullptr;
    auto expression = std::make_shared<QRegularExpression>(
        QStringLiteral("(*LIMIT_MATCH=%1)").arg(FilterState::kMatchLimit) + groups.join(u'|'));
    if (!expression->isValid())
        return nullptr;
    expression->optimize();
    return expression;
}

} // namespace

FilterState::FilterState(QStringList statusIds, QStringList userIds, QStringList keywords)
    : m_statusIds(std::move(statusIds))
    , m_userIds(std::move(userIds))
    , m_keywords(std::move(keywords))
    , m_textTest(compileTextTest(m_userIds, m_keywords))
{
}

FilterState FilterState::withFailure(Failure failure) const
{
    FilterState failed = *this;
    failed.m_failure = std::move(failure);
    return failed;
}

std::optional<FilterType> FilterState::decide(const Status& status) const
{
    if (m_statusIds.contains(status.id)
        || (status.repostStatusId && m_statusIds.contains(*status.repostStatusId)))
        return FilterType::Status;
    if (m_userIds.contains(status.user.id)
        || (status.repostUserId && m_userIds.contains(*status.repostUserId)))
        return FilterType::User;
    if (!status.text || !m_textTest)
        return std::nullopt;

    QRegularExpressionMatchIterator matches = m_textTest->globalMatch(*status.text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        if (!match.isValid())
            return std::nullopt;
        if (match.hasCaptured(kUserGroup))
            return FilterType::User;
        // An empty match says nothing: a keyword such as "(?=x)" or "\b"
        // matches between characters of any text.
        if (match.hasCaptured(kKeywordGroup) && match.capturedLength(kKeywordGroup) > 0)
            return FilterType::Keyword;
    }
    return std::nullopt;
}

} // namespace tavlo
