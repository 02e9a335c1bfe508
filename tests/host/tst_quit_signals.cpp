#include "QuitSignals.h"

#include <QScopeGuard>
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

    // (Qt Test has its own handlers for SIGTERM and SIGINT.)
    void anIgnoredSignalStaysIgnoredAndEveryActionComesBack()
    {
        const auto handlerOf = [](int signal) {
            struct sigaction action { };
            ::sigaction(signal, nullptr, &action);
            return action.sa_handler;
        };
        std::signal(SIGHUP, SIG_IGN);
        auto restore = qScopeGuard([] { std::signal(SIGHUP, SIG_DFL); });
        const auto termHandler = handlerOf(SIGTERM);
        const auto intHandler = handlerOf(SIGINT);
        {
            const QuitSignals quitSignals;
            QVERIFY(handlerOf(SIGHUP) == SIG_IGN);
            QVERIFY(handlerOf(SIGTERM) != termHandler);
            QVERIFY(handlerOf(SIGINT) != intHandler);
        }
        QVERIFY(handlerOf(SIGHUP) == SIG_IGN);
        QVERIFY(handlerOf(SIGTERM) == termHandler);
        QVERIFY(handlerOf(SIGINT) == intHandler);
    }
};

QTEST_GUILESS_MAIN(TestQuitSignals)
#include "tst_quit_signals.moc"
