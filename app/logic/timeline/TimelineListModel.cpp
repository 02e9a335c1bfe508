/*
 * Turns a timeline holder's state into the rows of a keyed list model. Each change of state
 * rebuilds the whole row list and hands it to the adapter, which matches it against the shown rows
 * by key and content.
 */
#include "logic/timeline/TimelineListModel.h"

#include "logic/timeline/TimelineCubit.h"

namespace tavlo {

TimelineListModel::TimelineListModel(TimelineCubit* timeline, QObject* parent)
    : KeyedListAdapter<TimelineRow>(parent)
    , m_timeline(timeline)
{
    connect(timeline, &CubitBase::stateChanged, this, &TimelineListModel::follow);
    // Called once here so the view starts with whatever list the holder already has, not only
    // after its next change.
    follow();
}

QHash<int, QByteArray> TimelineListModel::roleNames() const
{
    return {
        {KeyRole, "key"},
        {ItemRole, "item"},
        {IsGapRole, "isGap"},
        {GapLoadingRole, "gapLoading"},
        {GapErrorRole, "gapError"},
    };
}

bool TimelineListModel::sameContent(const TimelineRow& shown, const TimelineRow& other) const
{
    // The gap flags count as content, so a gap that starts or stops loading, or fails, is redrawn
    // even though its key stays the same.
    return shown.item.isSameItem(other.item) && shown.gapLoading == other.gapLoading
        && shown.gapErrorText == other.gapErrorText;
}

QVariant TimelineListModel::roleData(const TimelineRow& row, int role) const
{
    switch (role) {
    case KeyRole:
        return row.item.key();
    case ItemRole:
        return QVariant::fromValue(row.item);
    case IsGapRole:
        return row.item.isGap();
    case GapLoadingRole:
        return row.gapLoading;
    case GapErrorRole:
        return row.gapErrorText;
    default:
        return {};
    }
}

void TimelineListModel::follow()
{
    // The QPointer turns null once the holder is gone; the shown rows then stay as they are.
    if (!m_timeline)
        return;
    const TimelineState& state = m_timeline->state();
    QList<TimelineRow> rows;
    // With no list yet, an empty row list is set.
    if (state.statusList) {
        rows.reserve(state.statusList->size());
        for (const StatusListItem& item : *state.statusList) {
            TimelineRow row {item, false, {}};
            // Only gap items carry a loading flag and error text; status rows keep false and an
            // empty text.
            if (item.isGap()) {
                row.gapLoading = state.isGapLoading(item.key());
                row.gapErrorText = state.gapErrorText(item.key());
            }
            rows.append(std::move(row));
        }
    }
    setItems(rows);
}

} // namespace tavlo
