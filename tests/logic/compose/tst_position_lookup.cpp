/*
 * Tests PositionLookup, which answers locate calls with either a location or an error. It takes a
 * factory that makes its positioning source, and a FakeClock that gives both the age of the last
 * known position and the time limit on a new fix. FakePositionSource plays the backend: the test
 * sets its last known position, reads the timeouts requested from it and makes it answer or fail.
 * The source is only made on a locate call, so the tests capture its pointer from inside the
 * factory.
 */
#include "logic/compose/PositionLookup.h"

#include "tests/core/util/FakeClock.h"

#include <QGeoPositionInfoSource>
#include <QTest>
#include <QTimeZone>

using namespace tavlo;
using namespace std::chrono_literals;

namespace {

// A positioning backend the test drives: a last known position and the
// requests for a new fix it was asked for.
class FakePositionSource : public QGeoPositionInfoSource {
public:
    // The factory receives a parent from the lookup, which owns and deletes the source under
    // QObject rules; the tests keep only a raw pointer.
    explicit FakePositionSource(QObject* parent)
        : QGeoPositionInfoSource(parent)
    {
    }

    QGeoPositionInfo lastKnownPosition(bool = false) const override { return last; }
    PositioningMethods supportedPositioningMethods() const override { return AllPositioningMethods; }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return NoError; }
    void startUpdates() override { }
    void stopUpdates() override { }
    // Records the timeout of each request instead of producing a fix; answer or fail then
    // completes the request.
    void requestUpdate(int timeout) override { requestTimeouts.append(timeout); }

    void answer(double latitude, double longitude)
    {
        emit positionUpdated(
            QGeoPositionInfo(QGeoCoordinate(latitude, longitude), QDateTime::currentDateTimeUtc()));
    }
    void fail(Error error) { emit errorOccurred(error); }

    QGeoPositionInfo last;
    QList<int> requestTimeouts;
};

} // namespace

// The current position for a post: the last known one while young enough, a
// new fix within a limit otherwise, and every way it fails.
class TestPositionLookup : public QObject {
    Q_OBJECT
private slots:
    void lastKnownPositionByAge_data()
    {
        QTest::addColumn<int>("ageMinutes");
        QTest::addColumn<bool>("usesLastKnown");
        QTest::newRow("4 minutes old") << 4 << true;
        QTest::newRow("5 minutes old") << 5 << false;
    }

    void lastKnownPositionByAge()
    {
        QFETCH(int, ageMinutes);
        QFETCH(bool, usesLastKnown);
        FakeClock clock;
        FakePositionSource* source = nullptr;
        PositionLookup lookup(
            [&source](QObject* parent) { return source = new FakePositionSource(parent); }, clock);
        // The first locate makes the source, whose last known position is still invalid, so it
        // asks for a new fix. That request is the single timeout a young position leaves behind.
        lookup.locate([](const PositionLookup::Result&) {});
        QVERIFY(source);
        // The age is measured against the FakeClock's time, so subtracting whole minutes from it
        // sets the age exactly.
        source->last = QGeoPositionInfo(QGeoCoordinate(31.2, 121.5),
            QDateTime::fromMSecsSinceEpoch(
                clock.currentMSecsSinceEpoch() - ageMinutes * 60'000, Qt::UTC));

        std::optional<PositionLookup::Result> result;
        lookup.locate([&result](const PositionLookup::Result& answer) { result = answer; });
        // Under five minutes old, the position is used at once without another request; at exactly
        // five, a new fix is asked for.
        if (usesLastKnown) {
            QVERIFY(result && result->location);
            QCOMPARE(result->location->latitude, 31.2);
            QCOMPARE(source->requestTimeouts.size(), 1);
            return;
        }
        // A new fix with a 15-second limit.
        QVERIFY(!result);
        QCOMPARE(source->requestTimeouts.last(), 15000);
        // The callback gets the new fix, not the stale last known position.
        source->answer(30.5, 114.3);
        QVERIFY(result && result->location);
        QCOMPARE(result->location->longitude, 114.3);
    }

    void failures_data()
    {
        QTest::addColumn<int>("sourceError");
        QTest::addColumn<int>("error");
        QTest::newRow("services off")
            << int(QGeoPositionInfoSource::ClosedError) << int(PositionLookup::Error::Disabled);
        QTest::newRow("denied") << int(QGeoPositionInfoSource::AccessError)
                                << int(PositionLookup::Error::Denied);
        QTest::newRow("timed out") << int(QGeoPositionInfoSource::UpdateTimeoutError)
                                   << int(PositionLookup::Error::TimedOut);
        QTest::newRow("other") << int(QGeoPositionInfoSource::UnknownSourceError)
                               << int(PositionLookup::Error::Failed);
    }

    void failures()
    {
        QFETCH(int, sourceError);
        QFETCH(int, error);
        FakeClock clock;
        FakePositionSource* source = nullptr;
        PositionLookup lookup(
            [&source](QObject* parent) { return source = new FakePositionSource(parent); }, clock);
        std::optional<PositionLookup::Result> result;
        lookup.locate([&result](const PositionLookup::Result& answer) { result = answer; });
        // Each backend error maps to one lookup error, and no location comes with it.
        source->fail(QGeoPositionInfoSource::Error(sourceError));
        QVERIFY(result);
        QCOMPARE(int(result->error), error);
        QVERIFY(!result->location);
    }

    // A backend that never answers ends at the limit; no backend at all at once.
    void silenceAndAbsence()
    {
        FakeClock clock;
        PositionLookup silent([](QObject* parent) { return new FakePositionSource(parent); }, clock);
        std::optional<PositionLookup::Result> result;
        silent.locate([&result](const PositionLookup::Result& answer) { result = answer; });
        // The 15-second limit runs on the FakeClock. At 14999 ms nothing has come; at 15000 ms the
        // callback gets TimedOut and the lookup stops locating.
        clock.advance(14999ms);
        QVERIFY(!result);
        clock.advance(1ms);
        QVERIFY(result);
        QCOMPARE(result->error, PositionLookup::Error::TimedOut);
        QVERIFY(!silent.isLocating());

        // A factory that returns null means there is no backend, reported at once as Disabled
        // without waiting for the clock.
        PositionLookup absent([](QObject*) { return nullptr; }, clock);
        result.reset();
        absent.locate([&result](const PositionLookup::Result& answer) { result = answer; });
        QVERIFY(result);
        QCOMPARE(result->error, PositionLookup::Error::Disabled);
    }
};

QTEST_MAIN(TestPositionLookup)
#include "tst_position_lookup.moc"
