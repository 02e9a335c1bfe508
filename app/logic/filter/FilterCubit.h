#pragma once

#include "core/errors/Failure.h"
#include "core/errors/Outcome.h"
#include "data/boxes/Filter.h"
#include "data/boxes/RecordBox.h"
#include "data/models/UserProfile.h"
#include "logic/base/Cubit.h"
#include "logic/filter/FilterState.h"

#include <QList>

#include <optional>

namespace tavlo {

// The user's content filter rules, read from and written to "filter_box".
// One for the whole application; every list that hides statuses reads it.
// The rules change only through flushState. Nothing here throws: a box that
// fails is logged, and the failure is kept in the state (by the invokables)
// or handed back (by the calls that leave the flush to the caller).
class FilterCubit : public Cubit<FilterState> {
    Q_OBJECT
    Q_PROPERTY(tavlo::FilterState state READ state NOTIFY stateChanged)

public:
    explicit FilterCubit(RecordBox<Filter>& box, QObject* parent = nullptr);

    // The rules in the box, in box order, as a state; when the box cannot be
    // read, the current rules with the failure.
    FilterState createFilterState() const;
    // The stored rules themselves, with their details and times, in box
    // order; a row that does not decode is left out.
    Outcome<QList<Filter>> storedRules() const;
    // Emits the rules as they are in the box now.
    Q_INVOKABLE void flushState();

    // Stores the rules in one write; a rule replaces the stored one with its
    // key, and of several with one key the last wins. Call flushState after.
    [[nodiscard]] std::optional<Failure> addFilters(const QList<Filter>& filters);
    // Call flushState after.
    [[nodiscard]] std::optional<Failure> deleteFilter(const Filter& filter);
    // Adds or removes the user rule for the user, then flushes.
    Q_INVOKABLE void toggleFilterUser(const tavlo::UserProfile& user, bool add);
    Q_INVOKABLE bool isUserFiltered(const QString& userId) const;

private:
    static FilterState stateOf(const RecordBox<Filter>& box, const FilterState& current);
    static Outcome<QList<Filter>> rulesIn(const RecordBox<Filter>& box);

    RecordBox<Filter>& m_box;
};

} // namespace tavlo
