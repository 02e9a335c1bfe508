#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QQuickWindow>
#include <QString>

#include <cstdio>

// What a started program tells the benchmark on standard output: one line per
// timed step ("step", name, milliseconds) and, at the window's first frame,
// "frame"; then it ends.
inline void reportStep(const QString& name, qint64 nanoseconds)
{
    std::printf("step\t%s\t%.2f\n", qPrintable(name), double(nanoseconds) / 1e6);
}

inline void quitAtFirstFrame(QQuickWindow& window)
{
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, qApp,
        [] {
            std::printf("frame\n");
            std::fflush(stdout);
            QCoreApplication::exit(0);
        },
        Qt::QueuedConnection);
}
