/*
 * Gets one position per lookup. locate makes the backend on first use through the given factory
 * and connects its update and error signals. It answers at once from a recent enough last known
 * position; otherwise it asks for one update and starts its own timer on the given clock. Every
 * path ends in finish, which cancels the timer, stops the backend and calls the stored callback at
 * most once; failWith maps backend errors to the Error kinds.
 */
#include "logic/compose/PositionLookup.h"

#include "core/log/Logger.h"

#include <utility>

namespace tavlo {
namespace {

ComposeLocation locationOf(const QGeoPositionInfo& info)
{
    return ComposeLocation {info.coordinate().latitude(), info.coordinate().longitude()};
}

} // namespace

PositionLookup::PositionLookup(
    std::function<QGeoPositionInfoSource*(QObject* parent)> makeSource, Clock& clock, QObject* parent)
    : QObject(parent)
    , m_makeSource(std::move(makeSource))
    , m_clock(clock)
{
}

PositionLookup::~PositionLookup() = default;

QGeoPositionInfoSource* PositionLookup::defaultSource(QObject* parent)
{
    return QGeoPositionInfoSource::createDefaultSource(parent);
}

void PositionLookup::locate(std::function<void(const Result&)> done)
{
    // A lookup started while another runs drops the old timer, and the old callback is overwritten
    // without being called.
    m_limit.reset();
    m_done = std::move(done);
    // The backend is made once, with this as its parent, and kept. The QPointer clears itself if
    // the backend is destroyed, so the next locate makes a new one.
    if (!m_source && m_makeSource) {
        m_source = m_makeSource(this);
        if (m_source) {
            connect(m_source, &QGeoPositionInfoSource::positionUpdated, this,
                [this](const QGeoPositionInfo& info) {
                    // Invalid updates are ignored; the lookup keeps waiting for a valid one or for
                    // the timer.
                    if (info.isValid())
                        finish(Result::at(locationOf(info)));
                });
            connect(m_source, &QGeoPositionInfoSource::errorOccurred, this,
                [this](QGeoPositionInfoSource::Error error) { failWith(error); });
        }
    }
    if (!m_source) {
        logger().error(QStringLiteral("No positioning backend: location services are disabled"));
        finish(Result::failed(Error::Disabled));
        return;
    }
    const QGeoPositionInfo last = m_source->lastKnownPosition();
    if (last.isValid() && last.timestamp().isValid()) {
        // A fix stamped two minutes ago gives an age of 120000 ms, below 300000, and is used at
        // once. A timestamp in the future gives a negative age and is not.
        const qint64 age = m_clock.currentMSecsSinceEpoch() - last.timestamp().toMSecsSinceEpoch();
        if (age >= 0 && age < std::chrono::milliseconds(kLastKnownMaxAge).count()) {
            finish(Result::at(locationOf(last)));
            return;
        }
    }
    m_source->setPreferredPositioningMethods(QGeoPositionInfoSource::AllPositioningMethods);
    // Our own limit as well: a backend that never answers must not keep the
    // button waiting.
    m_limit = m_clock.startTimer(kFixLimit, [this] { failWith(QGeoPositionInfoSource::UpdateTimeoutError); });
    // The backend gets the same 15000 ms as its own timeout. Whichever reports first answers:
    // finish clears m_done, so a later failWith returns early.
    m_source->requestUpdate(int(std::chrono::milliseconds(kFixLimit).count()));
}

void PositionLookup::failWith(QGeoPositionInfoSource::Error error)
{
    // Nothing is waiting: an error after the answer, or before any lookup, is dropped.
    if (!m_done)
        return;
    switch (error) {
    case QGeoPositionInfoSource::NoError:
        // NoError ends nothing; the lookup keeps waiting.
        return;
    case QGeoPositionInfoSource::ClosedError:
        logger().error(QStringLiteral("Location services are disabled"));
        finish(Result::failed(Error::Disabled));
        return;
    case QGeoPositionInfoSource::AccessError:
        logger().error(QStringLiteral("Location permissions are denied"));
        finish(Result::failed(Error::Denied));
        return;
    case QGeoPositionInfoSource::UpdateTimeoutError:
        finish(Result::failed(Error::TimedOut));
        return;
    case QGeoPositionInfoSource::UnknownSourceError:
        break;
    }
    // UnknownSourceError, and any value the switch does not name, ends here with the backend's
    // name in the detail.
    finish(Result::failed(Error::Failed,
        m_source ? m_source->sourceName() + QStringLiteral(": unknown error")
                 : QStringLiteral("unknown error")));
}

void PositionLookup::finish(Result result)
{
    m_limit.reset();
    if (m_source)
        m_source->stopUpdates();
    // m_done is cleared before the call. A second finish then does nothing, and a callback that
    // starts a new lookup keeps its new callback.
    if (auto done = std::exchange(m_done, nullptr))
        done(result);
}

} // namespace tavlo
