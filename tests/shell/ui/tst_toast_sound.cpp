/*
 * Shows a snack bar twice through CommonOverlays on a live QQuickView and counts, through a
 * counting sound player, which sounds SoundService starts. One view and one set of private
 * services serve both rows. Each row sets the sound-effect preference first and then builds its
 * own SoundService, so the log holds only that row's plays.
 */
#include "data/store/Preferences.h"
#include "shell/sound/SoundService.h"
#include "shell/startup/QmlEngineSetup.h"
#include "shell/ui/CommonOverlays.h"
#include "shell/ui/dialogs/SnackBarContentType.h"
#include "tests/common/PrivateServices.h"
#include "tests/shell/sound/CountingSoundPlayer.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <optional>

using namespace tavlo;

// Every toast plays the notification sound, unless sound effects are off.
class TestToastSound : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_private.emplace();
        m_view.emplace();
        setUpQmlEngine(*m_view->engine(), *m_private->services);
        // The page is the parent the snack bars are shown on; C++ ownership keeps the QML engine
        // from collecting it, and it is given the engine's root context.
        m_page = new QQuickItem(m_view->contentItem());
        m_view->engine()->setObjectOwnership(m_page, QQmlEngine::CppOwnership);
        QQmlEngine::setContextForObject(m_page, m_view->engine()->rootContext());
        m_view->resize(400, 600);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(&*m_view));
    }

    void toastPlaysTheNotificationSound_data()
    {
        QTest::addColumn<bool>("soundEffects");
        QTest::addColumn<int>("notificationStarts");
        // There are two snack bars, a plain one and an error one, and with effects on both start
        // the same notification sound.
        QTest::newRow("sound effects on") << true << 2;
        QTest::newRow("sound effects off") << false << 0;
    }

    void toastPlaysTheNotificationSound()
    {
        QFETCH(bool, soundEffects);
        QFETCH(int, notificationStarts);
        Preferences& preferences = m_private->services->preferences();
        // This is set before the SoundService is built and initialised.
        preferences.setSoundEffect(soundEffects);
        PlayLog log;
        SoundService sounds(preferences, countingFactory(log));
        sounds.init();
        CommonOverlays overlays(m_private->services->events(), sounds);

        overlays.showSnackBar(m_page, QStringLiteral("Posted"));
        overlays.showSnackBar(m_page, QStringLiteral("Could not post"),
            {{QStringLiteral("contentType"), SnackBarContentType::Error}});

        // starts maps a sound file to its start count; a size of 1 means the notification sound is
        // the only one started, including for the error snack bar.
        QCOMPARE(log.starts.value(QStringLiteral("2.wav")), notificationStarts);
        QCOMPARE(log.starts.size(), notificationStarts > 0 ? 1 : 0);
    }

    // The preferences live in the shared services beyond a single row, so the last row's "off" is
    // undone here.
    void cleanupTestCase() { m_private->services->preferences().setSoundEffect(true); }

private:
    std::optional<PrivateServices> m_private;
    std::optional<QQuickView> m_view;
    QQuickItem* m_page = nullptr;
};

QTEST_MAIN(TestToastSound)
#include "tst_toast_sound.moc"
