#pragma once

#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>
#include <utility>

// What one start of a program showed, timed from just before it was started.
struct ProbeRun {
    // The window's first frame.
    std::optional<double> rootMs;
    // The first frame that showed the page the program was asked to watch.
    std::optional<double> pageMs;
    // The longest time between two frames from the root's first frame to the
    // page's.
    std::optional<double> longestGapMs;
    // Resident memory at the last frame waited for.
    std::optional<double> residentMiB;
    // Resident memory at the end of the time the program ran on.
    std::optional<double> settledMiB;
    // Steps the program timed itself, in the order they ran.
    QList<std::pair<QString, double>> stepsMs;
};

struct ProbeTarget {
    QString program;
    QStringList arguments;
    QProcessEnvironment environment;
    // For a program that says nothing itself (any Qt Quick program): its
    // first frame is the first line of Qt's render-loop timing log.
    bool readsRenderLog = false;
    // Waits for a "page" frame after the root's, until the time-out.
    bool awaitsPage = false;
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    // How long the program goes on running after its last frame was seen,
    // so that what it does after starting (clearing a crash guard) happens
    // as in a real start, and the next run does not start as after a crash.
    std::chrono::milliseconds runsOn {0};
};

// Starts the program, waits for its frames, reads its resident memory and
// ends it.
ProbeRun probe(const ProbeTarget& target);
