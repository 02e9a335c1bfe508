#pragma once

#include "core/util/Clock.h"
#include "logic/compose/ComposeLocation.h"

#include <QGeoPositionInfo>
#include <QGeoPositionInfoSource>
#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace tavlo {

// The device's current position for a post: the last known one while it is
// younger than five minutes, else a new fix within fifteen seconds. Where no
// positioning backend exists, or it is switched off, the answer is Disabled
// at once; a backend that never answers ends as TimedOut.
class PositionLookup : public QObject {
    Q_OBJECT

public:
    enum class Error { None, Disabled, Denied, TimedOut, Failed };

    struct Result {
        std::optional<ComposeLocation> location;
        Error error = Error::None;
        // For Failed: what the backend said, for the user and the log.
        QString detail;

        static Result at(const ComposeLocation& location) { return {location, Error::None, {}}; }
        static Result failed(Error error, QString detail = {})
        {
            return {std::nullopt, error, std::move(detail)};
        }
    };

    static constexpr std::chrono::minutes kLastKnownMaxAge {5};
    static constexpr std::chrono::seconds kFixLimit {15};

    // makeSource: the backend, made when a lookup starts (null when none exists).
    PositionLookup(std::function<QGeoPositionInfoSource*(QObject* parent)> makeSource, Clock& clock,
        QObject* parent = nullptr);
    ~PositionLookup() override;

    // The system's default backend.
    static QGeoPositionInfoSource* defaultSource(QObject* parent);

    // One answer per lookup; a lookup started while one runs replaces it.
    void locate(std::function<void(const Result&)> done);
    bool isLocating() const { return bool(m_done); }

private:
    void finish(Result result);
    void failWith(QGeoPositionInfoSource::Error error);

    std::function<QGeoPositionInfoSource*(QObject*)> m_makeSource;
    Clock& m_clock;
    QPointer<QGeoPositionInfoSource> m_source;
    std::unique_ptr<ClockTimer> m_limit;
    std::function<void(const Result&)> m_done;
};

} // namespace tavlo
