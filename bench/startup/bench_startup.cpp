// Tavlo's start-up to the root's first frame, step by step, beside a bare Qt
// Quick window with one control (bench_startup_baseline). Each program is
// started afresh several times with the same private folders, and timed from
// its start to its first frame; the table shows medians.
// Goal: the root's first frame within 150 ms of the baseline's.
// Run: xvfb-run -a dbus-run-session build/bin/bench_startup [runs]

#include "FirstFrameReport.h"
#include "HostChannels.h"
#include "MainWindow.h"

#include "common/HostChannel.h"
#include "common/TavloNames.h"
#include "shell/startup/AppStartupSteps.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace tavlo;

namespace {

constexpr double kBudgetMs = 150;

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

int startTavlo(int argc, char* argv[])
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

    TimedSteps steps(*new AppStartupSteps(window, messenger));
    runStartup(steps);
    quitAtFirstFrame(window);
    window.show();
    return QGuiApplication::exec();
}

struct Run {
    double toFirstFrameMs = -1;
    // In the order the steps ran.
    QList<std::pair<QString, double>> stepsMs;
};

Run runOnce(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    Run run;
    while (process.waitForReadyRead(30000) || process.canReadLine()) {
        while (process.canReadLine()) {
            const QStringList fields = QString::fromUtf8(process.readLine()).trimmed().split('\t');
            if (fields.first() == QLatin1String("frame"))
                run.toFirstFrameMs = double(clock.nsecsElapsed()) / 1e6;
            else if (fields.size() == 3 && fields.first() == QLatin1String("step"))
                run.stepsMs.append({fields.at(1), fields.at(2).toDouble()});
        }
        if (run.toFirstFrameMs >= 0)
            break;
    }
    process.waitForFinished(30000);
    return run;
}

double median(QList<double> values)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

int compare(int runs)
{
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
        const QString folder = home.filePath(QString::fromLatin1(variable));
        QDir().mkpath(folder);
        environment.insert(QString::fromLatin1(variable), folder);
    }
    environment.insert(QStringLiteral("TAVLO_CONTAINER_DIR"), home.filePath("container"));

    const QString folder = QCoreApplication::applicationDirPath();
    QList<double> baseline;
    QList<double> tavlo;
    QMap<QString, QList<double>> steps;
    QStringList stepOrder;
    for (int i = 0; i < runs; ++i) {
        baseline << runOnce(folder + "/bench_startup_baseline", {}, environment).toFirstFrameMs;
        const Run run = runOnce(QCoreApplication::applicationFilePath(), {"--tavlo"}, environment);
        tavlo << run.toFirstFrameMs;
        for (const auto& [name, ms] : run.stepsMs) {
            if (!steps.contains(name))
                stepOrder << name;
            steps[name] << ms;
        }
    }

    std::printf("%-28s %10s\n", "step (median of runs)", "ms");
    for (const QString& name : stepOrder)
        std::printf("%-28s %10.2f\n", qPrintable(name), median(steps.value(name)));
    const double difference = median(tavlo) - median(baseline);
    std::printf("\n%-28s %10.2f\n%-28s %10.2f\n%-28s %10.2f (goal: at most %.0f, %s)\n",
        "baseline to first frame", median(baseline), "Tavlo to first frame", median(tavlo), "difference",
        difference, kBudgetMs, difference <= kBudgetMs ? "met" : "missed");
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc > 1 && QByteArray(argv[1]) == "--tavlo")
        return startTavlo(argc, argv);
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 7;
    return compare(runs);
}
