#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace tavlo {

// Runs the ffmpeg program quietly; whether it succeeded.
inline bool runFfmpeg(const QStringList& arguments)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
        QStringList {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y")} + arguments);
    return ffmpeg.waitForFinished(120000) && ffmpeg.exitStatus() == QProcess::NormalExit
        && ffmpeg.exitCode() == 0;
}

// A clip drawn by one of FFmpeg's test sources (e.g. "testsrc2=size=320x240:rate=25")
// for this many seconds, H.264 in MP4.
inline bool makeTestClip(const QString& path, const QString& source, double seconds)
{
    return runFfmpeg(
        {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), source, QStringLiteral("-t"),
            QString::number(seconds), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), path});
}

// A copy of the clip that players show turned by a quarter.
inline bool makeTurnedCopy(const QString& clip, const QString& path)
{
    return runFfmpeg({QStringLiteral("-i"), clip, QStringLiteral("-c"), QStringLiteral("copy"),
        QStringLiteral("-metadata:s:v:0"), QStringLiteral("rotate=90"), path});
}

} // namespace tavlo
