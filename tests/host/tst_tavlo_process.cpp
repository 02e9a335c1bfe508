#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>

namespace {

// The real Tavlo with its window, in a home of its own, away from the
// session's bus (so it runs standalone, whatever else runs), started with
// the usual umask 022 and the signals' default actions.
class RunningTavlo {
public:
    explicit RunningTavlo(const QTemporaryDir& home)
        : m_home(home.path())
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", m_home);
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            environment.insert(name, home.filePath(QString::fromLatin1(name).toLower()));
        environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home.filePath("no-bus"));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(environment);
        process.setChildProcessModifier([] {
            ::umask(S_IWGRP | S_IWOTH);
            // As a session starts it, whatever this test's runner ignores (nohup).
            for (const int signal : {SIGTERM, SIGINT, SIGHUP})
                std::signal(signal, SIG_DFL);
        });
        process.start(QStringLiteral(TAVLO_EXECUTABLE), {});
    }

    ~RunningTavlo()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }

    // The databases' write-ahead files, which SQLite removes as it closes
    // each database.
    QStringList writeAheadFiles() const
    {
        QStringList found;
        QDirIterator files(m_home, {"*-wal"}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext())
            found.append(files.next());
        return found;
    }

    QString umask() const
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(process.processId()));
        if (!status.open(QIODevice::ReadOnly))
            return {};
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("Umask:"))
                return QString::fromLatin1(line.mid(6).trimmed());
        }
        return {};
    }

    QProcess process;

private:
    QString m_home;
};

} // namespace

// The Tavlo executable as a session runs and ends it.
class TestTavloProcess : public QObject {
    Q_OBJECT
private slots:
    void newFilesAreForItsUserAlone()
    {
        QTemporaryDir home;
        RunningTavlo tavlo(home);
        QTRY_VERIFY_WITH_TIMEOUT(!tavlo.writeAheadFiles().isEmpty(), 30000);

        QCOMPARE(tavlo.umask(), QStringLiteral("0077"));
    }

    void quitSignalsCloseTheDatabases_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

    void quitSignalsCloseTheDatabases()
    {
        QFETCH(int, signal);
        QTemporaryDir home;
        RunningTavlo tavlo(home);
        QTRY_VERIFY_WITH_TIMEOUT(!tavlo.writeAheadFiles().isEmpty(), 30000);

        QCOMPARE(::kill(pid_t(tavlo.process.processId()), signal), 0);

        QVERIFY(tavlo.process.waitForFinished());
        QCOMPARE(tavlo.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tavlo.process.exitCode(), 0);
        QCOMPARE(tavlo.writeAheadFiles(), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestTavloProcess)
#include "tst_tavlo_process.moc"
