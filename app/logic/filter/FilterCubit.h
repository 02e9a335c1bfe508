#pragma once

#include "data/boxes/Filter.h"
#include "data/boxes/RecordBox.h"
#include "data/models/UserProfile.h"
#include "logic/base/Cubit.h"
#include "logic/filter/FilterState.h"

#include <QList>

namespace tavlo {

// The user's content filter rules, read from and written to "filter_box".
// One for the whole application; every list that hides statuses reads it.
// The state changes only through flushState. Box failures reach the caller.
class FilterCubit : public Cubit<FilterState> {
    Q_OBJECT
    Q_PROPERTY(tavlo::FilterState state READ state NOTIFY stateChanged)

public:
    explicit FilterCubit(RecordBox<Filter>& box, QObject* parent = nullptr);

    // The rules in the box, in box order, as a state.
    FilterState createFilterState() const;
    // Emits the rules as they are in the box now.
    Q_INVOKABLE void flushState();

    // Stores the rules in one write; a rule replaces the stored one with its
    // key, and of several with one key the last wins. Call flushState after.
    void addFilters(const QList<Filter>& filters);
    // Call flushState after.
    void deleteFilter(const Filter& filter);
    // Adds or removes the user rule for the user, then flushes.
    Q_INVOKABLE void toggleFilterUser(const tavlo::UserProfile& user, bool add);
    Q_INVOKABLE bool isUserFiltered(const QString& userId) const;

private:
    static FilterState stateOf(const RecordBox<Filter>& box);

    RecordBox<Filter>& m_box;
};

} // namespace tavlo
