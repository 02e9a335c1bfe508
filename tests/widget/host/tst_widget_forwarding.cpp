/*
 * Starts the real widget executable on the test's session bus and checks that later runs only
 * forward their command-line requests. initTestCase points configuration, container, platform and
 * API address into a temporary home. It writes a catalog with one account and one search, then
 * waits for the first process with --run to appear on the bus. Each later call to start runs a
 * second process with the same environment and returns its exit code and standard output. registry
 * reads the instances file that only the running process writes. Cases share that process, so an
 * added widget must be removed before the next case checks for an empty registry.
 */
#include "WidgetBusService.h"

#include "common/AtomicFile.h"
#include "common/TavloNames.h"
#include "common/WidgetInstances.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace tavlo;

// One widget process per user: the real program, started twice on the
// test's private session bus. The second start hands its request to the
// first and leaves.
class TestWidgetForwarding : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run inside dbus-run-session");
        // A widget process already on this bus would take the forwarded requests instead of the
        // one started here.
        QVERIFY(!widgetProcessRuns(QDBusConnection::sessionBus()));
        QVERIFY(m_home.isValid());
        // The catalog offers account "~a" with the search "cats", which the --source arguments
        // below refer to.
        AtomicFile::write(m_home.filePath("container/home_widget/catalog.json"),
            R"({"version":2,"accounts":[{"id":"~a","name":"ann","searches":[{"query":"cats"}]}]})");
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert("XDG_CONFIG_HOME", m_home.filePath("config"));
        m_environment.insert(names::kContainerDirEnv, m_home.filePath("container"));
        // Offscreen keeps the running process from needing a display.
        m_environment.insert("QT_QPA_PLATFORM", "offscreen");
        // Nothing may reach a real service or desktop from here.
        m_environment.insert(names::kApiBaseUrlEnv, "http://127.0.0.1:9");
        m_running.setProcessEnvironment(m_environment);
        m_running.start(TAVLO_WIDGET_EXECUTABLE, {"--run"});
        QVERIFY(m_running.waitForStarted());
        // The bus name can appear well after the process starts, so this polls for up to 20 s.
        QTRY_VERIFY_WITH_TIMEOUT(widgetProcessRuns(QDBusConnection::sessionBus()), 20000);
    }

    void cleanupTestCase()
    {
        m_running.terminate();
        m_running.waitForFinished();
    }

    void aSecondStartHandsOverItsRequests()
    {
        const auto [added, addedOut] = start({"--add", "medium", "--source", "~a|search|cats"});
        QCOMPARE(added, 0);
        // The forwarding run prints the new widget's id on its standard output.
        const QString id = addedOut.trimmed();
        QVERIFY(!id.isEmpty());
        // The running process wrote it: the asker itself never touches the registry.
        const QList<WidgetInstance> placed = registry();
        QCOMPARE(placed.size(), 1);
        QCOMPARE(placed.first().id, id);
        QCOMPARE(placed.first().family, QStringLiteral("medium"));

        const auto [listed, listOut] = start({"--list"});
        QCOMPARE(listed, 0);
        // Each listed line is tab-separated, starting with the id and family; account and source
        // key close it.
        QVERIFY2(listOut.startsWith(id + "\tmedium\t"), qPrintable(listOut));
        QVERIFY2(listOut.endsWith("\t~a\t~a|search|cats\n"), qPrintable(listOut));

        QCOMPARE(start({"--reload"}).first, 0);
        QCOMPARE(start({"--remove", id}).first, 0);
        QVERIFY(registry().isEmpty());
        // The running process survives every forwarded request, including the remove.
        QVERIFY(m_running.state() == QProcess::Running);
    }

    void refusedRequestsChangeNothing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("an unknown size") << QStringList {"--add", "huge"};
        QTest::newRow("a file for a source") << QStringList {"--add", "small", "--source", "/etc/passwd"};
        QTest::newRow("an unknown account") << QStringList {"--add", "small", "--account", "~z"};
        QTest::newRow("an unknown widget") << QStringList {"--remove", "nobody"};
    }

    void refusedRequestsChangeNothing()
    {
        QFETCH(QStringList, arguments);
        // Exit code 2 marks a refused request; the registry must still be empty.
        QCOMPARE(start(arguments).first, 2);
        QVERIFY(registry().isEmpty());
    }

private:
    std::pair<int, QString> start(const QStringList& arguments)
    {
        QProcess second;
        second.setProcessEnvironment(m_environment);
        second.start(TAVLO_WIDGET_EXECUTABLE, arguments);
        // A run that does not finish within 20 s reports −1, which fails the comparisons instead
        // of blocking the test.
        if (!second.waitForFinished(20000))
            return {-1, QString()};
        return {second.exitCode(), QString::fromUtf8(second.readAllStandardOutput())};
    }

    QList<WidgetInstance> registry() const
    {
        // The path follows XDG_CONFIG_HOME as set in the environment the processes receive.
        return widgetInstances::read(m_home.filePath("config/TavloWidget/instances.json"));
    }

    QTemporaryDir m_home;
    QProcessEnvironment m_environment;
    // The first widget process, kept running from initTestCase until cleanupTestCase.
    QProcess m_running;
};

QTEST_GUILESS_MAIN(TestWidgetForwarding)
#include "tst_widget_forwarding.moc"
