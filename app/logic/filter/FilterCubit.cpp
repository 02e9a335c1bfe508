/*
 * Turns the rows of the filter box into a FilterState of status ids, user ids and keywords, and
 * writes rule changes back to the box. Reads and writes run inside try blocks. A failed read keeps
 * the current rules and adds the failure; a failed write is logged and either returned or put in
 * the state. Only toggleFilterUser flushes on its own; after the other writes the caller calls
 * flushState, which reads the box again.
 */
#include "logic/filter/FilterCubit.h"

#include "core/l10n/AppTexts.h"
#include "core/log/Logger.h"
#include "logic/filter/FilterRules.h"

#include <QDateTime>
#include <QHash>

#include <functional>

namespace tavlo {

namespace {

std::optional<Failure> failureOfChange(const std::function<void()>& change)
{
    // Any exception from the change is caught, turned into a Failure and logged.
    try {
        change();
    } catch (...) {
        Failure failure = Failure::of(std::current_exception());
        logger().error(QStringLiteral("Changing the filter rules failed"), failure);
        return failure;
    }
    return std::nullopt;
}

} // namespace

// The first state is read from the box; if that read fails, an empty state carries the failure.
FilterCubit::FilterCubit(RecordBox<Filter>& box, QObject* parent)
    : Cubit<FilterState>(stateOf(box, FilterState()), parent)
    , m_box(box)
{
}

FilterState FilterCubit::createFilterState() const
{
    return stateOf(m_box, state());
}

FilterState FilterCubit::stateOf(const RecordBox<Filter>& box, const FilterState& current)
{
    const Outcome<QList<Filter>> rules = rulesIn(box);
    // A failed read keeps the current lists and only adds the failure.
    if (!rules)
        return current.withFailure(rules.failure());
    QStringList statusIds;
    QStringList userIds;
    QStringList keywords;
    for (const Filter& filter : rules.value()) {
        switch (filter.type) {
        case FilterType::Status:
            statusIds.append(filter.pattern);
            break;
        case FilterType::User:
            userIds.append(filter.pattern);
            break;
        case FilterType::Keyword:
            keywords.append(filter.pattern);
            break;
        }
    }
    // FilterState's constructor compiles the user ids and keywords into its text test.
    return FilterState(std::move(statusIds), std::move(userIds), std::move(keywords));
}

Outcome<QList<Filter>> FilterCubit::rulesIn(const RecordBox<Filter>& box)
{
    try {
        return box.values();
    } catch (...) {
        Failure failure = Failure::of(std::current_exception());
        logger().error(QStringLiteral("Reading the filter rules failed"), failure);
        return failure;
    }
}

Outcome<QList<Filter>> FilterCubit::storedRules() const
{
    return rulesIn(m_box);
}

void FilterCubit::flushState()
{
    emitState(createFilterState());
}

std::optional<Failure> FilterCubit::addFilters(const QList<Filter>& filters)
{
    QList<Filter> unique;
    QHash<QString, qsizetype> indexByKey;
    for (const Filter& filter : filters) {
        const QString key = filter.key();
        if (const auto found = indexByKey.constFind(key); found != indexByKey.cend()) {
            // Rules with keys k1, k2, k1 give [second k1 rule, k2]: the later rule takes the
            // earlier one's place.
            unique[*found] = filter;
        } else {
            indexByKey.insert(key, unique.size());
            unique.append(filter);
        }
    }
    // All the rules go to the box in one putAll.
    return failureOfChange([&] { m_box.putAll(unique); });
}

std::optional<Failure> FilterCubit::deleteFilter(const Filter& filter)
{
    return failureOfChange([&] { m_box.remove(filter.key()); });
}

void FilterCubit::toggleFilterUser(const UserProfile& user, bool add)
{
    // A user rule without an id would match the link to every profile.
    if (user.id.isEmpty()) {
        Failure refused = Failure::withMessage(Failure::Kind::InvalidInput,
            AppTexts::errorFilterUserWithoutId(), QStringLiteral("A user rule needs the user's id"));
        logger().warning(QStringLiteral("Refused a filter rule"), refused);
        // The state gets the failure and the box is not touched.
        emitState(state().withFailure(std::move(refused)));
        return;
    }
    // The rule is stamped with the current wall-clock time in milliseconds.
    const Filter rule = userFilterRule(user, QDateTime::currentMSecsSinceEpoch());
    const auto change = [&] {
        if (add)
            m_box.put(rule);
        else
            m_box.remove(rule.key());
    };
    // On a failed write the current rules stay, the failure is added, and there is no flush.
    if (std::optional<Failure> failure = failureOfChange(change)) {
        emitState(state().withFailure(std::move(*failure)));
        return;
    }
    flushState();
}

bool FilterCubit::isUserFiltered(const QString& userId) const
{
    return state().isUserFiltered(userId);
}

} // namespace tavlo
