#include "logic/activity/DraftBoxCount.h"

#include "core/errors/Failure.h"
#include "core/log/Logger.h"

namespace tavlo {

namespace {

// The box's count; none when the box cannot be read, which is logged.
std::optional<int> countOf(RecordBox<Draft>& drafts)
{
    try {
        return int(drafts.count());
    } catch (...) {
        logger().error(QStringLiteral("Counting the drafts failed"), Failure::of(std::current_exception()));
        return std::nullopt;
    }
}

} // namespace

DraftBoxCount::DraftBoxCount(RecordBox<Draft>& drafts, EventStreamService& events, QObject* parent)
    : QObject(parent)
    , m_drafts(drafts)
    , m_subscription(events.listen<StatusActivityEvent>([this](const StatusActivityEvent&) { recount(); }))
    , m_count(countOf(drafts).value_or(0))
{
}

void DraftBoxCount::recount()
{
    // A box that cannot be read keeps the count last shown.
    const int count = countOf(m_drafts).value_or(m_count);
    if (count == m_count)
        return;
    m_count = count;
    emit countChanged();
}

} // namespace tavlo
