#pragma once

#include "logic/filter/FilterCubit.h"
#include "screens/filter/FilterRuleList.h"
#include "shell/ui/FailureNotice.h"
#include "shell/ui/list/SwipeRelease.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace tavlo {

class Clock;

// What the filter page decides: its three lists (posts, users, keywords),
// taken from the stored rules again after each change made here, the
// keyword entry, and deleting a rule. The lists elsewhere follow the changes
// once the page is gone: the rules are flushed when it goes.
class FilterPageController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The filter page is given its controller")
    Q_PROPERTY(tavlo::FilterRuleList* posts READ posts CONSTANT)
    Q_PROPERTY(tavlo::FilterRuleList* users READ users CONSTANT)
    Q_PROPERTY(tavlo::FilterRuleList* keywords READ keywords CONSTANT)
    // Why the last keyword typed was refused; empty once one is taken.
    Q_PROPERTY(QString keywordRefusal READ keywordRefusal NOTIFY keywordRefusalChanged)

public:
    static constexpr double kDeleteSwipe = 0.35;

    // clock may be null: the system's time.
    FilterPageController(FilterCubit* filters, Clock* clock, QObject* parent = nullptr);
    ~FilterPageController() override;

    FilterRuleList* posts() const { return m_posts; }
    FilterRuleList* users() const { return m_users; }
    FilterRuleList* keywords() const { return m_keywords; }
    QString keywordRefusal() const { return m_keywordRefusal; }

    // Stores the keyword as typed, at the end of the list (a keyword stored
    // already moves there). One that is empty, no valid pattern or would
    // match every text is refused, with the reason in keywordRefusal.
    // Answers whether it was stored.
    Q_INVOKABLE bool submitKeyword(const QString& keyword);
    // Forgets the refusal once the keyword is changed.
    Q_INVOKABLE void clearKeywordRefusal();
    Q_INVOKABLE void deleteRule(const QString& key);
    // Where a rule row let go at this share of its width (negative from
    // end to start) goes: a swipe either way far enough deletes the rule.
    Q_INVOKABLE static tavlo::SwipeRelease::Outcome releaseAt(double signedFraction);
    // The line of counts under a user's name.
    Q_INVOKABLE static QString countsLine(const tavlo::UserProfile& user);

    // Why a keyword cannot be a rule; empty when it can.
    static QString refusalOf(const QString& keyword);
    // The notice of a change of the rules that failed, titled with what failed.
    static FailureNotice noticeOf(const Failure& failure, const QString& title);

signals:
    void keywordRefusalChanged();
    // Storing or deleting failed; the lists show what is stored.
    void failed(const tavlo::FailureNotice& notice);

private:
    void reload();
    void setKeywordRefusal(const QString& refusal);
    qint64 now() const;

    QPointer<FilterCubit> m_filters;
    Clock* m_clock;
    FilterRuleList* m_posts;
    FilterRuleList* m_users;
    FilterRuleList* m_keywords;
    QString m_keywordRefusal;
};

} // namespace tavlo
