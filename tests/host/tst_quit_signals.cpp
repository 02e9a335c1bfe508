#include "QuitSignals.h"

#include <QSignalSpy>
#include <QTest>

#include <csignal>

using namespace tavlo;

class TestQuitSignals : public QObject {
    Q_OBJECT
private slots:
    // The handler only notes the signal; the quit comes on the event loop,
    // once however many signals came before it turned. (Each of the three
    // signals quitting the real program is tested with the program.)
    void signalsAskToQuitOnTheEventLoop()
    {
        QuitSignals quitSignals;
        QSignalSpy quits(&quitSignals, &QuitSignals::quitRequested);

        QCOMPARE(std::raise(SIGTERM), 0);
        QCOMPARE(std::raise(SIGHUP), 0);

        QCOMPARE(quits.count(), 0);
        QTRY_COMPARE(quits.count(), 1);
    }

    void theDefaultActionComesBack()
    {
        {
            QuitSignals quitSignals;
        }
        struct sigaction action { };
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
            QCOMPARE(::sigaction(signal, nullptr, &action), 0);
            QVERIFY(action.sa_handler == SIG_DFL);
        }
    }
};

QTEST_GUILESS_MAIN(TestQuitSignals)
#include "tst_quit_signals.moc"
