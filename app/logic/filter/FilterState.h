#pragma once

#include "core/errors/Failure.h"
#include "data/boxes/Filter.h"

#include <QRegularExpression>
#include <QStringList>

#include <memory>
#include <optional>

namespace tavlo {

struct Status;

// The user's filter rules as three lists, in the order the box yields them,
// with the text test compiled once for all statuses it is asked about, and
// why the last change or read of the rules failed.
class FilterState {
    Q_GADGET
    Q_PROPERTY(QStringList statusIds READ statusIds CONSTANT)
    Q_PROPERTY(QStringList userIds READ userIds CONSTANT)
    Q_PROPERTY(QStringList keywords READ keywords CONSTANT)
    Q_PROPERTY(QString failureText READ failureText CONSTANT)

public:
    // Bounds the work of one text test: keywords are regular expressions
    // taken from the user, run over text from the service.
    static constexpr int kMatchLimit = 100000;

    FilterState() = default;
    FilterState(QStringList statusIds, QStringList userIds, QStringList keywords);

    const QStringList& statusIds() const { return m_statusIds; }
    const QStringList& userIds() const { return m_userIds; }
    const QStringList& keywords() const { return m_keywords; }
    const std::optional<Failure>& failure() const { return m_failure; }
    // The failure's sentence; empty without one.
    QString failureText() const { return m_failure ? m_failure->message : QString(); }

    // The same rules, with the failure of a change or read of them.
    FilterState withFailure(Failure failure) const;

    // Why the rules hide the status: its id or its repost's id is filtered
    // (Status), its author or its repost's author is (User), or its HTML links
    // to a filtered user's page (User) or contains a keyword (Keyword).
    // Keywords that are no valid expression, match the empty text, or name a
    // group "User", "Keyword" or one an earlier keyword named, are left out,
    // and an empty match of a keyword decides nothing; the text test
    // decides nothing when the rest still do not form one or the match limit
    // is reached.
    std::optional<FilterType> decide(const Status& status) const;

    bool isUserFiltered(const QString& userId) const { return m_userIds.contains(userId); }

private:
    QStringList m_statusIds;
    QStringList m_userIds;
    QStringList m_keywords;
    std::shared_ptr<const QRegularExpression> m_textTest;
    std::optional<Failure> m_failure;
};

} // namespace tavlo

Q_DECLARE_METATYPE(tavlo::FilterState)
