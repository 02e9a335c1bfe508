#include "logic/activity/DraftBoxCount.h"

namespace tavlo {

DraftBoxCount::DraftBoxCount(RecordBox<Draft>& drafts, EventStreamService& events, QObject* parent)
    : QObject(parent)
    , m_drafts(drafts)
    , m_subscription(events.listen<StatusActivityEvent>([this](const StatusActivityEvent&) { recount(); }))
    , m_count(int(drafts.count()))
{
}

void DraftBoxCount::recount()
{
    const int count = int(m_drafts.count());
    if (count == m_count)
        return;
    m_count = count;
    emit countChanged();
}

} // namespace tavlo
