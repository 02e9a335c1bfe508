/*
 * Checks the fixed order of the startup steps, and the guard that turns liquid glass off after a
 * launch that died while drawing it. `RecordingSteps` records each step name in turn and can throw
 * at a chosen step. `runStartup` is checked against it, including the case where a step throws
 * partway. `GlassCrashGuard` is driven through `beforeFirstFrame`, `afterFirstFrame` and a
 * `FakeClock`, over Preferences backed by a temporary settings file. Its tripwire warnings are
 * counted in the logger's recent events.
 */
#include "core/log/Logger.h"
#include "data/store/Preferences.h"
#include "shell/startup/GlassCrashGuard.h"
#include "shell/startup/StartupSteps.h"
#include "tests/core/util/FakeClock.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

using namespace tavlo;
using namespace std::chrono_literals;

namespace {

// Each override records its name before throwing when it matches `failingStep`, so the failing
// step is always the last entry in `taken`.
class RecordingSteps final : public StartupSteps {
public:
    QStringList taken;
    QString failingStep;

    void showSplash() override { take("splash"); }
    void prepareDateFormatting() override { take("dates"); }
    void chooseLanguage() override { take("language"); }
    void openLogger() override { take("logger"); }
    void openServices() override { take("services"); }
    void guardGlass() override { take("glass"); }
    void startRoot() override { take("root"); }
    void watchFirstFrame() override { take("first frame"); }

private:
    void take(const QString& step)
    {
        taken << step;
        if (step == failingStep)
            throw std::runtime_error("step failed");
    }
};

const QString kTripwireLine = QStringLiteral(
    "[GlassTripwire] Previous launch did not clear glass-render-pending. Disabling liquid glass.");

// Counts warning events whose joined lines contain the tripwire text. The logger's recent events
// are shared across tests, so callers compare a count taken before and after.
int tripwireWarnings()
{
    int count = 0;
    for (const OutputEvent& event : logger().recentEvents())
        if (event.level == LogLevel::Warning && event.lines.join('\n').contains(kTripwireLine))
            ++count;
    return count;
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void stepsRunInTheirOrder()
    {
        RecordingSteps steps;
        runStartup(steps);
        QCOMPARE(steps.taken,
            QStringList(
                {"splash", "dates", "language", "logger", "services", "glass", "root", "first frame"}));
    }

    void aFailedStepStopsStartupBeforeTheRoot()
    {
        RecordingSteps steps;
        steps.failingStep = "services";
        // The exception leaves `runStartup`, and `glass`, `root` and `first frame` never run.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, runStartup(steps));
        QCOMPARE(steps.taken, QStringList({"splash", "dates", "language", "logger", "services"}));
    }

    // A pending flag at launch always disables glass and logs one warning. A clean launch with
    // glass on sets the flag before the first frame, and with glass off it never sets it.
    void glassGuard_data()
    {
        QTest::addColumn<bool>("pendingAtLaunch");
        QTest::addColumn<bool>("glassAtLaunch");
        QTest::addColumn<bool>("glassAfter");
        QTest::addColumn<bool>("pendingBeforeFirstFrame");
        QTest::addColumn<int>("warnings");
        QTest::newRow("glass on, clean launch") << false << true << true << true << 0;
        QTest::newRow("glass off, flag never set") << false << false << false << false << 0;
        QTest::newRow("previous launch died drawing glass") << true << true << false << false << 1;
        QTest::newRow("flag left over with glass already off") << true << false << false << false << 1;
    }

    void glassGuard()
    {
        QFETCH(bool, pendingAtLaunch);
        QFETCH(bool, glassAtLaunch);
        QFETCH(bool, glassAfter);
        QFETCH(bool, pendingBeforeFirstFrame);
        QFETCH(int, warnings);

        // The launch state is written through a Preferences in its own scope. A second Preferences
        // over the same file then reads it, as the next launch would.
        QTemporaryDir dir;
        const QString file = dir.filePath("Tavlo.conf");
        {
            Preferences stored(std::make_unique<QSettings>(file, QSettings::NativeFormat));
            stored.setLiquidGlass(glassAtLaunch);
            stored.setGlassRenderPending(pendingAtLaunch);
        }
        Preferences preferences(std::make_unique<QSettings>(file, QSettings::NativeFormat));
        FakeClock clock;
        GlassCrashGuard guard(preferences, clock);
        // Taken before the guard acts, so only the warnings it logs are counted.
        const int warningsBefore = tripwireWarnings();

        guard.beforeFirstFrame();
        QCOMPARE(preferences.liquidGlass(), glassAfter);
        QCOMPARE(preferences.glassRenderPending(), pendingBeforeFirstFrame);
        QCOMPARE(tripwireWarnings() - warningsBefore, warnings);
        // What a launch that dies now leaves to the next one.
        QCOMPARE(Preferences(std::make_unique<QSettings>(file, QSettings::NativeFormat)).glassRenderPending(),
            pendingBeforeFirstFrame);

        guard.afterFirstFrame();
        // One millisecond short of `kSettleTime` the flag is unchanged. At exactly `kSettleTime`
        // it is cleared, both in memory and in a freshly opened copy of the file.
        clock.advance(GlassCrashGuard::kSettleTime - 1ms);
        QCOMPARE(preferences.glassRenderPending(), pendingBeforeFirstFrame);
        clock.advance(1ms);
        QCOMPARE(preferences.glassRenderPending(), false);
        QCOMPARE(Preferences(std::make_unique<QSettings>(file, QSettings::NativeFormat)).glassRenderPending(),
            false);
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
