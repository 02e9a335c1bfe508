/*
 * Tests SoundService with a counting factory, so each played sound is counted rather than heard.
 * Every test gets its own Preferences, backed by an INI file in a new temporary directory. The
 * cases check which file each play method starts and that the sound-effect setting or a missing
 * init silences everything. They also check that a factory returning no player leaves the service
 * silent with one log event, and that the effects library resolves beside the program.
 */
#include "common/LibraryBesideProgram.h"
#include "core/log/Logger.h"
#include "data/store/Preferences.h"
#include "shell/sound/SoundService.h"
#include "tests/shell/sound/CountingSoundPlayer.h"

#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace tavlo;

namespace {

// Counts recent logger events whose lines, joined by newlines, contain the words. Counting events
// rather than lines keeps a multi-line event from counting twice.
int eventsMentioning(const QString& words)
{
    int count = 0;
    for (const OutputEvent& event : logger().recentEvents())
        count += event.lines.join(QLatin1Char('\n')).contains(words) ? 1 : 0;
    return count;
}

} // namespace

class TestSoundService : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Fresh settings before each test keep one test's choices, such as sound effects off, from
        // reaching the next.
        m_dir = std::make_unique<QTemporaryDir>();
        m_preferences = std::make_unique<Preferences>(
            std::make_unique<QSettings>(m_dir->filePath("Tavlo.conf"), QSettings::IniFormat));
    }

    void eachSoundPlaysItsOwnFile()
    {
        PlayLog log;
        SoundService sounds(*m_preferences, countingFactory(log));
        sounds.init();

        sounds.playPullToRefresh();
        sounds.playNewContent();
        sounds.playNewContent();
        sounds.playNotification();

        // Keys are file names, so the two playNewContent calls fall on one key and give 2.
        const QMap<QString, int> expected {{"1.wav", 1}, {"6.wav", 2}, {"2.wav", 1}};
        QCOMPARE(log.starts, expected);
    }

    void settingOffSilencesEverySound()
    {
        PlayLog log;
        SoundService sounds(*m_preferences, countingFactory(log));
        sounds.init();
        // The setting is turned off after init, so playing must check it each time rather than
        // only at start.
        m_preferences->setSoundEffect(false);

        sounds.playPullToRefresh();
        sounds.playNewContent();
        sounds.playNotification();

        QVERIFY(log.starts.isEmpty());
    }

    void nothingPlaysBeforeInit()
    {
        PlayLog log;
        SoundService sounds(*m_preferences, countingFactory(log));

        sounds.playNotification();

        QVERIFY(log.starts.isEmpty());
    }

    void withoutAudioOutputSilentAndLoggedOnce()
    {
        int made = 0;
        // This factory counts how often it is called and returns a null player every time.
        SoundService sounds(*m_preferences, [&made](const QUrl&) {
            ++made;
            return std::unique_ptr<SoundPlayer>();
        });
        // A baseline taken first lets the difference count only events logged during this test.
        const int before = eventsMentioning("No audio output");

        sounds.init();
        sounds.init();
        sounds.playPullToRefresh();
        sounds.playNotification();

        // made counts the attempts across two inits and two plays, while a log difference of 1
        // shows the warning is written only once.
        QCOMPARE(made, 3);
        QCOMPARE(eventsMentioning("No audio output") - before, 1);
    }

    // The players come from a library loaded with the first sound; a wrong
    // name or entry point would leave every run silent.
    void theEffectsLibraryIsFoundBesideTheProgram()
    {
        QVERIFY(resolveBesideProgram(QStringLiteral("SoundEffects"), "tavloCreateSoundPlayer"));
        // The expected warning is declared before the missing library is tried, so QTest does not
        // fail on it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^The library Missing could not be loaded"));
        QVERIFY(!resolveBesideProgram(QStringLiteral("Missing"), "tavloCreateSoundPlayer"));
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Preferences> m_preferences;
};

QTEST_GUILESS_MAIN(TestSoundService)
#include "tst_sound_service.moc"
