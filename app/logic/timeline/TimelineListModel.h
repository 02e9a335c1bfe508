#pragma once

#include "core/list/KeyedListAdapter.h"
#include "logic/timeline/StatusListItem.h"

#include <QPointer>

namespace tavlo {

class TimelineCubit;

// One row of a timeline as a list view draws it: the item, and for a gap item
// whether its gap is loading and why it last failed.
struct TimelineRow {
    StatusListItem item;
    bool gapLoading = false;
    QString gapErrorText;
};

// The rows of a timeline holder for a QML list view. Follows the holder's
// state; each new list reaches the view as row changes, so the view keeps its
// place while pages, gaps and deletions come and go.
class TimelineListModel : public KeyedListAdapter<TimelineRow> {
    Q_OBJECT

public:
    enum Role {
        KeyRole = Qt::UserRole + 1, // the item's key, stable for the row's life
        ItemRole, // the StatusListItem
        IsGapRole, // true for a gap item
        GapLoadingRole, // a gap item whose gap is loading
        GapErrorRole, // the last failure of the gap, as a sentence
    };
    Q_ENUM(Role)

    explicit TimelineListModel(TimelineCubit* timeline, QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

protected:
    QString keyOf(const TimelineRow& row) const override { return row.item.key(); }
    bool sameContent(const TimelineRow& shown, const TimelineRow& other) const override;
    QVariant roleData(const TimelineRow& row, int role) const override;

private:
    void follow();

    QPointer<TimelineCubit> m_timeline;
};

} // namespace tavlo
