/*
 * Checks how DesktopAppearance reads the colour-scheme and reduced-motion settings from a
 * FakeDesktopPortal on the session bus, and how AppTheme follows it. Each test function gets a
 * new, unstarted portal in init and drops it in cleanup. Most tests set the portal's values and
 * start it, then build a DesktopAppearance on a second connection from readerBus; others build the
 * reader while nothing serves the portal. The reader's readFinished signal marks the end of its
 * first read, so tests wait on it before checking the answers, and later announce calls drive the
 * change signals.
 */
#include "tests/common/FakeDesktopPortal.h"

#include "common/DesktopAppearance.h"
#include "data/store/Preferences.h"
#include "shell/theme/AppTheme.h"
#include "shell/theme/TavloPalettes.h"
#include "tests/core/util/FakeClock.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace tavlo;

// Lets QFETCH carry an optional uint, so one data row can leave the reduced-motion setting out
// entirely.
Q_DECLARE_METATYPE(std::optional<uint>)

// Runs on the session bus of scripts/test.sh: the fake portal serves on the
// test's own connection, the reader talks to it over a second one.
class TestDesktopAppearance : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Every test needs a bus to serve the portal on; without one the whole case is skipped
        // rather than failing.
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("no session bus");
    }

    // A portal per test function keeps values set for one row from reaching the next. It is not
    // started here, so noPortalIsLight and followsAPortalThatComesLater see no portal at first.
    void init() { m_portal = std::make_unique<FakeDesktopPortal>(QDBusConnection::sessionBus()); }

    void cleanup() { m_portal.reset(); }

    void readsTheSetting_data()
    {
        QTest::addColumn<uint>("value");
        QTest::addColumn<bool>("dark");
        QTest::newRow("1 prefers dark") << 1u << true;
        QTest::newRow("0 has no preference") << 0u << false;
        QTest::newRow("2 prefers light") << 2u << false;
        // A value outside 0 to 2 must not be taken as dark.
        QTest::newRow("unknown value") << 7u << false;
    }

    void readsTheSetting()
    {
        QFETCH(uint, value);
        QFETCH(bool, dark);
        // Set before start so the value is already there for the reader's first read.
        m_portal->setColorScheme(value);
        QVERIFY(m_portal->start());
        DesktopAppearance desktop(readerBus());
        // The read answers over the bus, so its finish arrives through the event loop and wait
        // catches it.
        QSignalSpy finished(&desktop, &DesktopAppearance::readFinished);
        QVERIFY(finished.wait());
        QCOMPARE(desktop.prefersDark(), dark);
    }

    void readsReducedMotion_data()
    {
        QTest::addColumn<std::optional<uint>>("value");
        QTest::addColumn<bool>("reduced");
        QTest::newRow("1 reduces") << std::optional<uint>(1) << true;
        QTest::newRow("0 has no preference") << std::optional<uint>(0) << false;
        QTest::newRow("unknown value") << std::optional<uint>(4) << false;
        // setReducedMotion is never called for this row, so the portal has no such setting, and
        // that must read as no reduction.
        QTest::newRow("a portal without the setting") << std::optional<uint>() << false;
    }

    void readsReducedMotion()
    {
        QFETCH(std::optional<uint>, value);
        QFETCH(bool, reduced);
        if (value)
            m_portal->setReducedMotion(*value);
        QVERIFY(m_portal->start());
        DesktopAppearance desktop(readerBus());
        QSignalSpy finished(&desktop, &DesktopAppearance::readFinished);
        QVERIFY(finished.wait());
        QCOMPARE(desktop.prefersReducedMotion(), reduced);
    }

    void noPortalIsLight()
    {
        DesktopAppearance desktop(readerBus());
        QSignalSpy finished(&desktop, &DesktopAppearance::readFinished);
        QVERIFY(finished.wait());
        // With nothing serving the portal the read still finishes, and the answer falls back to
        // light.
        QVERIFY(!desktop.prefersDark());
    }

    void followsChanges()
    {
        QVERIFY(m_portal->start());
        DesktopAppearance desktop(readerBus());
        QSignalSpy finished(&desktop, &DesktopAppearance::readFinished);
        QVERIFY(finished.wait());
        // Made only after the first read, so its count covers the announcements alone.
        QSignalSpy changed(&desktop, &DesktopAppearance::prefersDarkChanged);

        m_portal->announce("org.freedesktop.appearance", "color-scheme", 1);
        QVERIFY(changed.wait());
        QVERIFY(desktop.prefersDark());

        // Another setting first: only the colour scheme counts.
        m_portal->announce("org.freedesktop.appearance", "accent-color", 0);
        // The accent-color announcement must not emit prefersDarkChanged: the count of 2 below
        // shows one signal per colour-scheme change.
        m_portal->announce("org.freedesktop.appearance", "color-scheme", 2);
        QVERIFY(changed.wait());
        QCOMPARE(changed.count(), 2);
        QVERIFY(!desktop.prefersDark());

        // Reduced motion is followed the same way, apart from the colours.
        QSignalSpy motion(&desktop, &DesktopAppearance::prefersReducedMotionChanged);
        m_portal->announce("org.freedesktop.appearance", "reduced-motion", 1);
        QVERIFY(motion.wait());
        QVERIFY(desktop.prefersReducedMotion());
        // The reduced-motion change leaves prefersDarkChanged untouched, still at 2.
        QCOMPARE(changed.count(), 2);
    }

    // A portal that comes after the start (started late, or again after it
    // ended) is read then and followed from then on.
    void followsAPortalThatComesLater()
    {
        DesktopAppearance desktop(readerBus());
        QSignalSpy finished(&desktop, &DesktopAppearance::readFinished);
        QVERIFY(finished.wait());
        QVERIFY(!desktop.prefersDark());

        m_portal->setColorScheme(1);
        QVERIFY(m_portal->start());
        // Polled, because the late portal is noticed asynchronously; no second readFinished comes,
        // so the count stays at 1.
        QTRY_VERIFY(desktop.prefersDark());
        m_portal->announce("org.freedesktop.appearance", "color-scheme", 2);
        QTRY_VERIFY(!desktop.prefersDark());
        QCOMPARE(finished.count(), 1);

        // Started again, it is read again and followed again.
        m_portal = std::make_unique<FakeDesktopPortal>(QDBusConnection::sessionBus());
        m_portal->setColorScheme(1);
        QVERIFY(m_portal->start());
        QTRY_VERIFY(desktop.prefersDark());
        m_portal->announce("org.freedesktop.appearance", "color-scheme", 2);
        QTRY_VERIFY(!desktop.prefersDark());
    }

    void systemModeFollowsTheDesktop()
    {
        m_portal->setColorScheme(1);
        QVERIFY(m_portal->start());
        QTemporaryDir dir;
        Preferences preferences(
            std::make_unique<QSettings>(dir.filePath("Tavlo.conf"), QSettings::IniFormat));
        DesktopAppearance desktop(readerBus());
        FakeClock clock;
        AppTheme theme(preferences, desktop, clock);
        // Right after construction the desktop has not answered yet, so the theme is still light.
        QVERIFY(!theme.isDark());
        QSignalSpy changed(&theme, &AppTheme::themeChanged);
        QVERIFY(changed.wait());
        // FakeClock is moved by the full kTransition so the change to dark has run its whole
        // length before isDark is checked.
        clock.advance(AppTheme::kTransition);
        QVERIFY(theme.isDark());

        // A light palette stays light whatever the desktop prefers.
        preferences.setThemeEngine(Preferences::ThemeEngine::Tavlo);
        // Under the Tavlo engine night is a light palette, so the desktop's dark preference is not
        // applied and night's background becomes the surface.
        preferences.setThemePaletteId(TavloPalettes::night().id());
        clock.advance(AppTheme::kTransition);
        QVERIFY(!theme.isDark());
        QCOMPARE(theme.surface(), TavloPalettes::night().background());

        preferences.setThemeEngine(Preferences::ThemeEngine::Auto);
        // Back on the automatic engine, an explicit Light mode still beats the desktop's dark
        // preference.
        preferences.setThemeMode(Preferences::ThemeMode::Light);
        clock.advance(AppTheme::kTransition);
        QVERIFY(!theme.isDark());
    }

private:
    // A connection of its own, so messages to the portal go through the bus.
    static QDBusConnection readerBus()
    {
        // A counter gives each connection a new name; connectToBus with a name already in use
        // would hand back the existing connection.
        static int next = 0;
        return QDBusConnection::connectToBus(
            QDBusConnection::SessionBus, QStringLiteral("reader-%1").arg(++next));
    }

    std::unique_ptr<FakeDesktopPortal> m_portal;
};

QTEST_GUILESS_MAIN(TestDesktopAppearance)
#include "tst_desktop_appearance.moc"
