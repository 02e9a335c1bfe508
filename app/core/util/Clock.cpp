#include "core/util/Clock.h"

#include <QDateTime>
#include <QTimer>

namespace tavlo {

namespace {

// The Qt timer is not owned by the handle, so a callback may drop its own
// handle (or start a new one) safely; a dropped handle only disarms it.
class SystemTimer final : public ClockTimer {
public:
    SystemTimer(std::chrono::milliseconds delay, std::function<void()> callback)
    {
        QTimer::singleShot(delay, [armed = m_armed, callback = std::move(callback)]() {
            if (*armed)
                callback();
        });
    }
    ~SystemTimer() override { *m_armed = false; }

private:
    std::shared_ptr<bool> m_armed = std::make_shared<bool>(true);
};

class SystemClock final : public Clock {
public:
    std::chrono::milliseconds now() const override
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    }

    qint64 currentMSecsSinceEpoch() const override { return QDateTime::currentMSecsSinceEpoch(); }

    std::unique_ptr<ClockTimer> startTimer(
        std::chrono::milliseconds delay, std::function<void()> callback) override
    {
        return std::make_unique<SystemTimer>(delay, std::move(callback));
    }
};

} // namespace

Clock& Clock::system()
{
    static SystemClock clock;
    return clock;
}

} // namespace tavlo
