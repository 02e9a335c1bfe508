#pragma once

#include <QString>

#include <cstdio>

// What a started program tells the benchmark on standard output: one line per
// timed step ("step", name, milliseconds) and one per first frame it was asked
// to watch ("frame", what), preceded by the longest gap between frames before
// the page's ("gap", milliseconds).
inline void reportStep(const QString& name, qint64 nanoseconds)
{
    std::printf("step\t%s\t%.2f\n", qPrintable(name), double(nanoseconds) / 1e6);
    std::fflush(stdout);
}

// The longest time between two frames before the watched page's first frame;
// told just before that frame is.
inline void reportLongestGap(qint64 nanoseconds)
{
    std::printf("gap\t%.2f\n", double(nanoseconds) / 1e6);
    std::fflush(stdout);
}

inline void reportFrame(const char* what)
{
    std::printf("frame\t%s\n", what);
    std::fflush(stdout);
}
