// What Tavlo costs while nobody touches it: the CPU time of the process over
// a minute (or the seconds given) of idling, as a share of one core, and the
// frames it drew in that time, for
//   - the welcome page (no account) with its window focused;
//   - the welcome page in the minute after its window got the focus back
//     from another program's (its greeting plays again);
//   - the welcome page while another program's window has the focus;
//   - the welcome page with its window closed (Tavlo running on, in the tray);
//   - a stored home timeline of 60 photo statuses, its window focused.
// Each starts Tavlo afresh as the host does, waits for its page's first frame
// and lets it settle (the sounds, the logger's first stack frames and the
// storage check are done by then) before the minute starts. Goal: under 2 %
// of one core in every case.
//
// Run in a private session with a secret store under Xvfb:
//   scripts/bench-idle.sh [seconds [part of a case's name]]

#include "BusyHome.h"
#include "HostChannels.h"
#include "MainWindow.h"
#include "PageFirstFrame.h"
#include "PrivateRun.h"
#include "StoredHome.h"

#include "common/HostChannel.h"
#include "common/TavloNames.h"
#include "shell/startup/AppEntry.h"
#include "shell/startup/GlassCrashGuard.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <optional>
#include <unistd.h>

using namespace tavlo;

namespace {

constexpr double kGoalPercent = 2;
// After the page's first frame: the glass guard's time, the sounds, the
// logger's helper and the storage check all come within it.
constexpr std::chrono::milliseconds kSettle = GlassCrashGuard::kSettleTime + std::chrono::seconds(7);
// After the window lost the focus or closed, before the measure starts.
constexpr std::chrono::seconds kAfterChange {2};

enum class Scenario { Focused, Returned, Unfocused, Closed };

struct Case {
    const char* name;
    QByteArray pageType;
    Scenario scenario;
};

// The started Tavlo: its window, and on standard input "close" (closes the
// window as its user would), "activate" (gives it the focus as a click on it
// would) and "frames" (answers the frames drawn so far).
int runTavlo(int argc, char* argv[], const QByteArray& pageType)
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(names::kOrganization);
    QGuiApplication::setApplicationName(names::kApplication);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    HostMessenger messenger;
    HostChannels channels(messenger, [] {});
    MainWindow window;
    new PageFirstFrame(window, pageType);
    std::atomic<int> frames = 0;
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window, [&frames] { ++frames; }, Qt::DirectConnection);
    startApplication(window, messenger,
        {.present = [&window] { window.present(); }, .quit = [] { QCoreApplication::quit(); }});
    window.show();
    window.requestActivate();

    QFile commands;
    commands.open(STDIN_FILENO, QIODevice::ReadOnly | QIODevice::Unbuffered);
    QSocketNotifier notifier(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &window, [&] {
        const QByteArray command = commands.readLine().trimmed();
        if (command == "close") {
            window.close();
        } else if (command == "activate") {
            // Without a window manager the X server takes the focus request only
            // with a time after the other window took it: a change of the title
            // brings the server's time back with its notice.
            window.setTitle(QStringLiteral("Tavlo, back"));
            window.setTitle(QString::fromLatin1(names::kApplication));
            QTimer::singleShot(200, &window, [&window] { window.requestActivate(); });
        } else if (command == "frames") {
            std::printf("frames\t%d\n", frames.load());
            std::fflush(stdout);
        } else if (command.isEmpty()) {
            notifier.setEnabled(false);
        }
    });
    return QGuiApplication::exec();
}

// The process's CPU time so far, user and system, in seconds.
std::optional<double> cpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray line = stat.readAll();
    // The command name in parentheses may hold spaces; the fields follow it.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return std::nullopt;
    return double(fields.at(11).toLongLong() + fields.at(12).toLongLong()) / double(::sysconf(_SC_CLK_TCK));
}

void wait(std::chrono::milliseconds time)
{
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Measure {
    double cpuPercent = -1;
    double framesPerSecond = -1;
};

class StartedTavlo {
public:
    StartedTavlo(const QProcessEnvironment& environment, const QByteArray& pageType)
    {
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--tavlo"), QString::fromLatin1(pageType)});
    }
    ~StartedTavlo()
    {
        m_process.closeWriteChannel();
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }

    // Waits for a line "what\t..." and answers what follows the tab.
    std::optional<QByteArray> awaitLine(const QByteArray& what, std::chrono::milliseconds timeout)
    {
        QEventLoop loop;
        std::optional<QByteArray> found;
        const auto read = [&] {
            while (!found && m_process.canReadLine()) {
                const QList<QByteArray> fields = m_process.readLine().trimmed().split('\t');
                if (fields.size() == 2 && fields.first() == what) {
                    found = fields.at(1);
                    loop.quit();
                }
            }
        };
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, &loop, read);
        QObject::connect(&m_process, &QProcess::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
        read();
        if (!found)
            loop.exec();
        return found;
    }

    void tell(const char* command) { m_process.write(QByteArray(command) + '\n'); }

    std::optional<int> frames()
    {
        tell("frames");
        const std::optional<QByteArray> count = awaitLine("frames", std::chrono::seconds(5));
        return count ? std::optional<int>(count->toInt()) : std::nullopt;
    }

    qint64 pid() const { return m_process.processId(); }

private:
    QProcess m_process;
};

Measure measure(const Case& idle, const QProcessEnvironment& environment, std::chrono::seconds length)
{
    StartedTavlo tavlo(environment, idle.pageType);
    if (!tavlo.awaitLine("frame", std::chrono::seconds(30))
        || !tavlo.awaitLine("frame", std::chrono::seconds(30))) {
        std::fprintf(stderr, "bench_idle: %s never showed\n", idle.name);
        return {};
    }
    wait(kSettle);
    // Another program's window takes the focus, as a user's click elsewhere would.
    std::optional<QWindow> elsewhere;
    if (idle.scenario == Scenario::Unfocused || idle.scenario == Scenario::Returned) {
        elsewhere.emplace();
        elsewhere->setGeometry(600, 100, 200, 200);
        elsewhere->show();
        elsewhere->requestActivate();
        if (idle.scenario == Scenario::Returned) {
            wait(kAfterChange);
            tavlo.tell("activate");
        }
    } else if (idle.scenario == Scenario::Closed) {
        tavlo.tell("close");
    }
    if (idle.scenario != Scenario::Returned)
        wait(kAfterChange);

    const std::optional<double> cpuBefore = cpuSeconds(tavlo.pid());
    const std::optional<int> framesBefore = tavlo.frames();
    wait(length);
    const std::optional<double> cpuAfter = cpuSeconds(tavlo.pid());
    const std::optional<int> framesAfter = tavlo.frames();
    if (!cpuBefore || !cpuAfter || !framesBefore || !framesAfter)
        return {};
    const double seconds = double(length.count());
    return {.cpuPercent = (*cpuAfter - *cpuBefore) / seconds * 100,
        .framesPerSecond = double(*framesAfter - *framesBefore) / seconds};
}

int compare(std::chrono::seconds length, const QString& only)
{
    QTemporaryDir homes;
    const QString folder = QCoreApplication::applicationDirPath();
    const QString fixtures = homes.filePath(QStringLiteral("fixtures"));
    QProcess service;
    const QString serviceUrl
        = writeBusyHomeFixtures(fixtures) ? startFakeService(service, folder, fixtures) : QString();
    if (serviceUrl.isEmpty()) {
        std::fprintf(stderr, "bench_idle: the fake service did not start\n");
        return 1;
    }
    const auto stopService = qScopeGuard([&service] {
        service.terminate();
        service.waitForFinished(5000);
    });
    QProcessEnvironment base = QProcessEnvironment::systemEnvironment();
    base.insert(QStringLiteral("TAVLO_API_BASE_URL"), serviceUrl);
    base.insert(QStringLiteral("TAVLO_WEB_BASE_URL"), serviceUrl);
    const QProcessEnvironment environment = privateFolders(base, homes.filePath(QStringLiteral("tavlo")));

    const QList<Case> welcomeCases {
        {"welcome page, focused", "AccountPage", Scenario::Focused},
        {"welcome page, the minute after a return", "AccountPage", Scenario::Returned},
        {"welcome page, another window focused", "AccountPage", Scenario::Unfocused},
        {"welcome page, window closed", "AccountPage", Scenario::Closed},
    };
    const Case homeCase {"home timeline, focused", "TimelinePage", Scenario::Focused};

    std::printf("%-40s %14s %10s\n", "idle for a minute", "CPU % (1 core)", "frames/s");
    const auto report = [](const Case& idle, const Measure& measured) {
        std::printf("%-40s %14.2f %10.1f  (goal: under %.0f %%, %s)\n", idle.name, measured.cpuPercent,
            measured.framesPerSecond, kGoalPercent, measured.cpuPercent < kGoalPercent ? "met" : "missed");
        std::fflush(stdout);
    };
    const auto chosen = [&only](const Case& idle) { return QLatin1String(idle.name).contains(only); };
    for (const Case& idle : welcomeCases) {
        if (chosen(idle))
            report(idle, measure(idle, environment, length));
    }
    if (!chosen(homeCase))
        return 0;

    if (storeAccountWithHomeTimelineIn(environment))
        report(homeCase, measure(homeCase, environment, length));
    else
        std::printf("%-40s %s\n", homeCase.name, "no account could be stored");
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc > 2 && QByteArray(argv[1]) == "--tavlo")
        return runTavlo(argc, argv, QByteArray(argv[2]));
    if (argc > 1 && QByteArray(argv[1]) == "--store-home")
        return storeAccountWithHomeTimeline(argc, argv);
    // A window of its own, to take the focus from Tavlo's.
    QGuiApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 60;
    return compare(std::chrono::seconds(seconds), argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString());
}
