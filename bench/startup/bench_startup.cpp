// Start-up from process start to a first frame, side by side:
//   - a bare Qt Quick window with one control (bench_startup_baseline);
//   - NeoChat, a Qt chat client, to its first window, and Nheko, another,
//     when they are installed (bench/install-peers.sh);
//   - Tavlo without an account, to its root's first frame and to the first
//     frame that shows the welcome page (AccountPage);
//   - Tavlo with a stored account and a stored home timeline of 60 statuses
//     with a photo each, to the first frame that shows the timeline page
//     (TimelinePage).
// Each program is started afresh several times with the same private folders,
// the bare window and the peers alternating with each Tavlo page; the tables
// show medians of the time and of the resident memory at that frame and once
// it has settled (after the glass crash guard's time, when the sounds are
// ready and the logger has named its first stack frames), then the ratios
// against the goals:
//   - the root's first frame within 150 ms of the bare window's;
//   - the welcome page and the home timeline each in at most half of
//     NeoChat's time to its first window;
//   - settled resident memory above the bare window's, on the welcome page
//     and on the home timeline, each at most half of NeoChat's above it;
//   - no gap over 100 ms between frames from the root's first frame (the
//     progress ring) to the page's, on the first run and on later ones.
// The bare window and NeoChat are timed by the same probe: the first line of
// Qt's render-loop timing log. Tavlo reports its frames itself.
//
// Run in a private session with a secret store, where shaders run:
//   scripts/bench-startup.sh [runs]

#include "BusyHome.h"
#include "HostChannels.h"
#include "MainWindow.h"
#include "PageFirstFrame.h"
#include "PrivateRun.h"
#include "ProbeMarks.h"
#include "StartupProbe.h"
#include "StoredHome.h"

#include "common/HostChannel.h"
#include "common/TavloNames.h"
#include "shell/startup/AppStartupSteps.h"
#include "shell/startup/GlassCrashGuard.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace tavlo;

namespace {

constexpr double kRootBudgetMs = 150;
constexpr double kNeoChatShare = 0.5;
constexpr double kFrameGapMs = 100;

class TimedSteps final : public StartupSteps {
public:
    explicit TimedSteps(StartupSteps& steps)
        : m_steps(steps)
    {
    }

    void showSplash() override { timed("splash", &StartupSteps::showSplash); }
    void prepareDateFormatting() override { timed("date formatting", &StartupSteps::prepareDateFormatting); }
    void chooseLanguage() override { timed("language", &StartupSteps::chooseLanguage); }
    void openLogger() override { timed("logger", &StartupSteps::openLogger); }
    void openServices() override { timed("services", &StartupSteps::openServices); }
    void guardGlass() override { timed("glass guard", &StartupSteps::guardGlass); }
    void startRoot() override { timed("root", &StartupSteps::startRoot); }
    void watchFirstFrame() override { timed("first-frame watch", &StartupSteps::watchFirstFrame); }

private:
    void timed(const char* name, void (StartupSteps::*step)())
    {
        QElapsedTimer clock;
        clock.start();
        (m_steps.*step)();
        reportStep(QString::fromLatin1(name), clock.nsecsElapsed());
    }

    StartupSteps& m_steps;
};

// Tavlo started as the host starts it, reporting its steps, its root's first
// frame and the first frame of the page of type pageType.
int startTavlo(int argc, char* argv[], const QByteArray& pageType)
{
    QElapsedTimer clock;
    clock.start();
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(names::kOrganization);
    QGuiApplication::setApplicationName(names::kApplication);
    reportStep(QStringLiteral("application object"), clock.nsecsElapsed());

    clock.restart();
    HostMessenger messenger;
    HostChannels channels(messenger, [] {});
    MainWindow window;
    reportStep(QStringLiteral("window and host channels"), clock.nsecsElapsed());

    new PageFirstFrame(window, pageType);
    TimedSteps steps(*new AppStartupSteps(window, messenger));
    runStartup(steps);
    window.show();
    return QGuiApplication::exec();
}

double median(QList<double> values)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// The runs of one program: frame times and memory, for medians.
struct Series {
    explicit Series(QString seriesName)
        : name(std::move(seriesName))
    {
    }

    QString name;
    QList<double> rootMs;
    QList<double> pageMs;
    QList<double> residentMiB;
    QList<double> settledMiB;
    QList<double> longestGapMs;
    QMap<QString, QList<double>> stepsMs;
    QStringList stepOrder;
    int pageMissing = 0;

    void add(const ProbeRun& run)
    {
        if (run.rootMs)
            rootMs << *run.rootMs;
        if (run.pageMs)
            pageMs << *run.pageMs;
        else
            ++pageMissing;
        if (run.residentMiB)
            residentMiB << *run.residentMiB;
        if (run.settledMiB)
            settledMiB << *run.settledMiB;
        if (run.longestGapMs)
            longestGapMs << *run.longestGapMs;
        for (const auto& [step, ms] : run.stepsMs) {
            if (!stepsMs.contains(step))
                stepOrder << step;
            stepsMs[step] << ms;
        }
    }
    // The page's frame when it was shown every time, else the root's.
    double frameMs() const { return pageMissing == 0 && !pageMs.isEmpty() ? median(pageMs) : median(rootMs); }
};

void printSeries(const Series& series, bool withPage)
{
    std::printf("%-34s %10.1f", qPrintable(series.name), median(series.rootMs));
    if (withPage && series.pageMissing == 0 && !series.pageMs.isEmpty())
        std::printf(" %10.1f", median(series.pageMs));
    else
        std::printf(" %10s", withPage ? "not shown" : "");
    std::printf(" %12.1f", median(series.residentMiB));
    if (!series.settledMiB.isEmpty())
        std::printf(" %12.1f", median(series.settledMiB));
    std::printf("\n");
}

void printGoal(const char* what, double value, double goal, const char* unit)
{
    std::printf("%-58s %8.2f%s (goal: at most %.2f%s, %s)\n", what, value, unit, goal, unit,
        value <= goal ? "met" : "missed");
}

int compare(int runs)
{
    QTemporaryDir homes;
    const QString folder = QCoreApplication::applicationDirPath();
    QProcess service;
    const QString fixtures = homes.filePath(QStringLiteral("fixtures"));
    if (!writeBusyHomeFixtures(fixtures)) {
        std::fprintf(stderr, "bench_startup: the fixtures could not be written\n");
        return 1;
    }
    const QString serviceUrl = startFakeService(service, folder, fixtures);
    if (serviceUrl.isEmpty()) {
        std::fprintf(stderr, "bench_startup: the fake service did not start\n");
        return 1;
    }
    QProcessEnvironment base = QProcessEnvironment::systemEnvironment();
    base.insert(QStringLiteral("TAVLO_API_BASE_URL"), serviceUrl);
    base.insert(QStringLiteral("TAVLO_WEB_BASE_URL"), serviceUrl);

    // Every program runs on as long, so settled memory is read alike.
    const std::chrono::milliseconds settleTime = GlassCrashGuard::kSettleTime + std::chrono::seconds(2);
    const auto peerTarget = [&](const QString& program, const QString& name) {
        return ProbeTarget {.program = program,
            .arguments = {},
            .environment = privateFolders(base, homes.filePath(name)),
            .readsRenderLog = true,
            .runsOn = settleTime};
    };
    const QString neoChat = QStandardPaths::findExecutable(QStringLiteral("neochat"));
    const QString nheko = QStandardPaths::findExecutable(QStringLiteral("nheko"));
    const ProbeTarget baselineTarget
        = peerTarget(folder + QStringLiteral("/bench_startup_baseline"), QStringLiteral("baseline"));
    const ProbeTarget neoChatTarget = peerTarget(neoChat, QStringLiteral("neochat"));
    const ProbeTarget nhekoTarget = peerTarget(nheko, QStringLiteral("nheko"));
    // Every program's secrets share the session's store: the welcome runs
    // come before an account is stored.
    const QProcessEnvironment tavloHome = privateFolders(base, homes.filePath(QStringLiteral("tavlo")));
    const ProbeTarget welcomeTarget {.program = QCoreApplication::applicationFilePath(),
        .arguments = {QStringLiteral("--tavlo"), QStringLiteral("AccountPage")},
        .environment = tavloHome,
        .awaitsPage = true,
        .timeout = std::chrono::seconds(15),
        .runsOn = settleTime};
    ProbeTarget homeTarget = welcomeTarget;
    homeTarget.arguments = QStringList {QStringLiteral("--tavlo"), QStringLiteral("TimelinePage")};

    Series baseline(QStringLiteral("bare Qt Quick window"));
    Series neo(QStringLiteral("NeoChat"));
    Series nhekoRuns(QStringLiteral("Nheko"));
    Series welcome(QStringLiteral("Tavlo, no account (welcome page)"));
    Series home(QStringLiteral("Tavlo, stored account (timeline)"));
    // One round: the bare window, the peers, then the Tavlo page.
    const auto round = [&](Series& tavlo, const ProbeTarget& target) {
        baseline.add(probe(baselineTarget));
        if (!neoChat.isEmpty())
            neo.add(probe(neoChatTarget));
        if (!nheko.isEmpty())
            nhekoRuns.add(probe(nhekoTarget));
        tavlo.add(probe(target));
    };
    for (int i = 0; i < runs; ++i)
        round(welcome, welcomeTarget);

    const bool stored = storeAccountWithHomeTimelineIn(tavloHome);
    if (stored) {
        for (int i = 0; i < runs; ++i)
            round(home, homeTarget);
    }

    service.terminate();
    service.waitForFinished(5000);

    std::printf("%-34s %10s %10s %12s %12s\n", "program (median of runs)", "window ms", "page ms",
        "resident MiB", "settled MiB");
    printSeries(baseline, false);
    if (neoChat.isEmpty())
        std::printf("%-34s %s\n", "NeoChat", "not installed (bench/install-peers.sh)");
    else
        printSeries(neo, false);
    if (!nheko.isEmpty())
        printSeries(nhekoRuns, false);
    printSeries(welcome, true);
    if (stored)
        printSeries(home, true);
    else
        std::printf("%-34s %s\n", "Tavlo, stored account (timeline)", "no account could be stored");

    std::printf("\n%-28s %10s\n", "Tavlo step (median, welcome)", "ms");
    for (const QString& step : welcome.stepOrder)
        std::printf("%-28s %10.2f\n", qPrintable(step), median(welcome.stepsMs.value(step)));

    std::printf("\n");
    // The first welcome run is a first run: no settings, no data, nothing in
    // the keyring yet.
    if (!welcome.longestGapMs.isEmpty())
        printGoal("Longest frame gap before the welcome page, first run", welcome.longestGapMs.first(),
            kFrameGapMs, " ms");
    if (welcome.longestGapMs.size() > 1)
        printGoal("Longest frame gap before the welcome page, later runs (median)",
            median(welcome.longestGapMs.mid(1)), kFrameGapMs, " ms");
    if (!home.longestGapMs.isEmpty())
        printGoal("Longest frame gap before the home timeline (median)", median(home.longestGapMs),
            kFrameGapMs, " ms");
    printGoal("Tavlo's root after the bare window's first frame",
        median(welcome.rootMs) - median(baseline.rootMs), kRootBudgetMs, " ms");
    if (welcome.pageMissing > 0)
        std::printf(
            "the welcome page was not shown in %d of %d runs: the ratios use the root's first frame\n",
            welcome.pageMissing, runs);
    if (neoChat.isEmpty() || neo.rootMs.isEmpty())
        return 0;
    const double neoMs = median(neo.rootMs);
    const double neoAtFrame = median(neo.residentMiB) - median(baseline.residentMiB);
    const double neoSettled = median(neo.settledMiB) - median(baseline.settledMiB);
    std::printf("NeoChat above the bare window: %.1f MiB at its first frame, %.1f MiB settled\n", neoAtFrame,
        neoSettled);
    printGoal("Tavlo's welcome page / NeoChat's first window", welcome.frameMs() / neoMs, kNeoChatShare, "");
    if (stored)
        printGoal(
            "Tavlo's home timeline / NeoChat's first window", home.frameMs() / neoMs, kNeoChatShare, "");
    for (const Series* tavlo : {&welcome, &home}) {
        if (tavlo->settledMiB.isEmpty())
            continue;
        const double atFrame = median(tavlo->residentMiB) - median(baseline.residentMiB);
        const double settled = median(tavlo->settledMiB) - median(baseline.settledMiB);
        std::printf("%s above the bare window: %.1f MiB at its page's first frame, %.1f MiB settled\n",
            qPrintable(tavlo->name), atFrame, settled);
        const QString goal = QStringLiteral("%1: settled memory above the bare window / NeoChat's")
                                 .arg(tavlo == &welcome ? "welcome page" : "home timeline");
        printGoal(qPrintable(goal), settled / neoSettled, kNeoChatShare, "");
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc > 2 && QByteArray(argv[1]) == "--tavlo")
        return startTavlo(argc, argv, QByteArray(argv[2]));
    if (argc > 1 && QByteArray(argv[1]) == "--store-home")
        return storeAccountWithHomeTimeline(argc, argv);
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 7;
    return compare(runs);
}
