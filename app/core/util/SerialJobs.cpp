#include "core/util/SerialJobs.h"

#include <QTimer>

namespace tavlo {

SerialJobs::SerialJobs()
    : m_line(std::make_shared<Line>())
{
}

bool SerialJobs::Turn::await_ready() const
{
    if (line->busy)
        return false;
    line->busy = true;
    return true;
}

void SerialJobs::Turn::await_suspend(std::coroutine_handle<> waiter) const
{
    line->waiting.push_back(waiter);
}

SerialJobs::TurnEnd::~TurnEnd()
{
    if (line->waiting.empty()) {
        line->busy = false;
        return;
    }
    // The line stays busy for the next job, which resumes on a later turn of
    // the event loop rather than inside the end of this one.
    const std::coroutine_handle<> next = line->waiting.front();
    line->waiting.pop_front();
    QTimer::singleShot(0, [next] { next.resume(); });
}

} // namespace tavlo
