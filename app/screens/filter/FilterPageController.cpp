/*
 * Runs the filters page on a FilterCubit. Three FilterRuleList models, for posts, users and
 * keywords, are each given the whole stored rule list on every reload. Adding a keyword or
 * deleting a rule goes through the cubit and then reloads. Failures reach the page as notices
 * through failed, and a keyword that cannot be used becomes a refusal text held in keywordRefusal.
 * Without a cubit, saving, deleting and reloading do nothing; without a clock, the system time is
 * used.
 */
#include "screens/filter/FilterPageController.h"

#include "core/l10n/AppTexts.h"
#include "core/util/Clock.h"
#include "logic/filter/FilterRules.h"
#include "logic/filter/KeywordFragment.h"
#include "screens/userlist/UserListPageController.h"

#include <QDateTime>

#include <cmath>

namespace tavlo {

FilterPageController::FilterPageController(FilterCubit* filters, Clock* clock, QObject* parent)
    : QObject(parent)
    , m_filters(filters)
    , m_clock(clock)
    , m_posts(new FilterRuleList(FilterType::Status, this))
    , m_users(new FilterRuleList(FilterType::User, this))
    , m_keywords(new FilterRuleList(FilterType::Keyword, this))
{
    // Fills the three lists from the stored rules before the page reads them.
    reload();
}

FilterPageController::~FilterPageController()
{
    // The cubit is asked to flush its state when this controller goes away, if one was given.
    if (m_filters)
        m_filters->flushState();
}

QString FilterPageController::refusalOf(const QString& keyword)
{
    switch (judgeKeyword(keyword)) {
    case KeywordVerdict::Usable:
        return {};
    case KeywordVerdict::Empty:
        return AppTexts::filterKeywordNeeded();
    case KeywordVerdict::Invalid:
        return AppTexts::filterKeywordInvalid();
    case KeywordVerdict::MatchesEmptyText:
        // MatchesEmptyText leaves the switch and gets the matches-everything text below.
        break;
    }
    return AppTexts::filterKeywordMatchesEverything();
}

FailureNotice FilterPageController::noticeOf(const Failure& failure, const QString& title)
{
    return FailureNotice::decide(
        failure, {.origin = FailureSituation::Origin::Action, .showsContent = true, .title = title});
}

bool FilterPageController::submitKeyword(const QString& keyword)
{
    setKeywordRefusal(refusalOf(keyword));
    // The refusal is stored even without a cubit, so the page still shows why a keyword was
    // refused. E.g. an empty keyword sets the keyword-needed text and returns false.
    if (!m_keywordRefusal.isEmpty() || !m_filters)
        return false;
    // The new rule is stamped with now(), which comes from the given clock when there is one.
    const std::optional<Failure> failure = m_filters->addFilters({keywordFilterRule(keyword, now())});
    // Reload runs before the failure is checked, so the lists show whatever was actually stored.
    reload();
    if (failure) {
        emit failed(noticeOf(*failure, AppTexts::filterSaveFailed()));
        return false;
    }
    return true;
}

void FilterPageController::clearKeywordRefusal()
{
    setKeywordRefusal({});
}

void FilterPageController::deleteRule(const QString& key)
{
    std::optional<Filter> rule;
    // The first list holding the key supplies the rule; once one is found, later lists are not
    // asked.
    for (const FilterRuleList* list : {m_posts, m_users, m_keywords}) {
        if (!rule)
            rule = list->ruleWithKey(key);
    }
    if (!rule || !m_filters)
        return;
    const std::optional<Failure> failure = m_filters->deleteFilter(*rule);
    reload();
    if (failure) {
        emit failed(noticeOf(*failure, AppTexts::filterDeleteFailed()));
    }
}

SwipeRelease::Outcome FilterPageController::releaseAt(double signedFraction)
{
    // The sign is dropped, so a swipe in either direction can ask to delete: -0.4 and 0.4 are both
    // judged as 0.4.
    return SwipeRelease::at(std::abs(signedFraction), 0, kDeleteSwipe);
}

QString FilterPageController::countsLine(const UserProfile& user)
{
    return UserListPageController::countsLine(user);
}

void FilterPageController::reload()
{
    if (!m_filters)
        return;
    // On a read failure the lists keep their previous rules and the notice gets an empty title.
    const Outcome<QList<Filter>> rules = m_filters->storedRules();
    if (!rules) {
        emit failed(noticeOf(rules.failure(), {}));
        return;
    }
    for (FilterRuleList* list : {m_posts, m_users, m_keywords})
        list->setRules(rules.value());
}

void FilterPageController::setKeywordRefusal(const QString& refusal)
{
    if (refusal == m_keywordRefusal)
        return;
    m_keywordRefusal = refusal;
    emit keywordRefusalChanged();
}

qint64 FilterPageController::now() const
{
    return m_clock ? m_clock->currentMSecsSinceEpoch() : QDateTime::currentMSecsSinceEpoch();
}

} // namespace tavlo
