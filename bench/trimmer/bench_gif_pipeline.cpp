// Ten 10-second 1080p clips drawn by FFmpeg's test sources, each made into a
// GIF within the upload budget by our pipeline and by ffmpeg's two-pass
// palette (palettegen + paletteuse) from the same frames at the same size,
// frame rate and frame count. Prints, per clip and side: wall time, peak
// memory, bytes and PSNR against the source frames (ffmpeg's psnr filter for
// both), as a Markdown table for the README.
//
//   build/bin/bench_gif_pipeline [--keep FOLDER]
//
// Each side runs in a process of its own under /usr/bin/time, so the peak
// memory is that process's alone.

#include "core/log/Logger.h"
#include "tests/common/TestClip.h"
#include "trimmer/GifMaking.h"
#include "trimmer/GifSizeModel.h"
#include "trimmer/VideoFrameReader.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>

using namespace tavlo;

namespace {

struct Clip {
    const char* name;
    QStringList arguments;
};

QStringList lavfi(const QString& source)
{
    return {"-f", "lavfi", "-i", source};
}

QList<Clip> clips(const QString& folder)
{
    const QString photo = folder + "/photo.png";
    runFfmpeg(lavfi("gradients=s=3840x2160:n=7:seed=3")
        + QStringList {"-vf", "noise=alls=12", "-frames:v", "1", photo});
    const QString hd = "size=1920x1080:rate=30";
    return {
        {"testsrc2", lavfi("testsrc2=" + hd)},
        {"testsrc", lavfi("testsrc=" + hd)},
        {"mandelbrot", lavfi("mandelbrot=" + hd)},
        {"life", lavfi("life=" + hd + ":mold=10:ratio=0.1:life_color=#00ff00:death_color=#aa0000")},
        {"cellauto", lavfi("cellauto=" + hd + ":rule=110")},
        {"sierpinski", lavfi("sierpinski=" + hd)},
        {"smptehdbars", lavfi("smptehdbars=" + hd)},
        {"gradients", lavfi("gradients=" + hd + ":n=5:speed=0.02")},
        {"noise", lavfi("color=c=gray:" + hd) + QStringList {"-vf", "noise=alls=60:allf=t+u"}},
        {"camera-pan",
            QStringList {"-loop", "1", "-framerate", "30", "-i", photo, "-vf",
                "crop=1920:1080:x='t*150':y='t*60',noise=alls=4:allf=t"}},
    };
}

struct Measured {
    double seconds = 0;
    qint64 peakKb = 0;
    bool ok = false;
};

Measured measure(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start("/usr/bin/time", QStringList {"-f", "TIME %e %M", program} + arguments);
    process.waitForFinished(-1);
    Measured result;
    const QString err = QString::fromUtf8(process.readAllStandardError());
    const auto match = QRegularExpression("TIME ([0-9.]+) ([0-9]+)").match(err);
    if (match.hasMatch()) {
        result.seconds = match.captured(1).toDouble();
        result.peakKb = match.captured(2).toLongLong();
    }
    result.ok = process.exitCode() == 0;
    if (!result.ok)
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program), qPrintable(err.right(400)));
    return result;
}

struct GifShape {
    int width = 0;
    int height = 0;
    int frames = 0;
};

GifShape shapeOf(const QString& gif)
{
    QImageReader reader(gif);
    return {reader.size().width(), reader.size().height(), reader.imageCount()};
}

// The clip's frames as our GIF holds them, at its rate and size: rounding up
// takes the frames shown at 0, 1/fps, 2/fps ... s (the fps filter's default
// takes those one source frame later), the last frame is held one frame
// longer so that the frame shown at the clip's end is taken too, and the
// scaler is the one our frame reader uses, so that neither GIF is measured
// against frames scaled differently from its own.
QString framesAsOursTakes(int fps, const GifShape& shape)
{
    return QString("tpad=stop=1:stop_mode=clone,fps=%1:round=up,scale=%2:%3:flags=area")
        .arg(fps)
        .arg(shape.width)
        .arg(shape.height);
}

// PSNR (average over R, G, B) of the GIF against the clip's frames.
double psnr(const QString& gif, const QString& clip, int fps, const GifShape& shape)
{
    QProcess ffmpeg;
    const QString graph = QString("[1:v]%1,format=rgb24[ref];[0:v]format=rgb24[gif];[gif][ref]psnr")
                              .arg(framesAsOursTakes(fps, shape));
    ffmpeg.start("ffmpeg",
        {"-hide_banner", "-i", gif, "-i", clip, "-lavfi", graph, "-frames:v", QString::number(shape.frames),
            "-f", "null", "-"});
    ffmpeg.waitForFinished(-1);
    const auto match
        = QRegularExpression("average:([0-9.]+|inf)").match(QString::fromUtf8(ffmpeg.readAllStandardError()));
    return match.hasMatch() ? match.captured(1).toDouble() : 0;
}

int encodeOne(const QString& clip, const QString& folder)
{
    // As in the app: the log's frames are named later, not by a helper
    // program on the pipeline's own time.
    logger().deferStackFrames();
    const VideoInfo info = VideoFrameReader::probe(clip);
    const double aspect = double(info.displaySize.width()) / info.displaySize.height();
    // However long it takes: a busy machine makes a full-HD clip slow.
    const QString path
        = QCoro::waitFor(GifMaking::makeGif({clip, 0, 10000}, GifMaking::Choice::smoother(), aspect, folder));
    std::printf("%s\n", qPrintable(path));
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == "--encode")
        return encodeOne(args[2], args[3]);

    QTemporaryDir temporary;
    const int keep = args.indexOf("--keep");
    const QString folder = keep > 0 && keep + 1 < args.size() ? args[keep + 1] : temporary.path();
    QDir().mkpath(folder);

    std::printf(
        "| clip | side | size | fps | frames | wall s | peak MiB | bytes | within budget | PSNR dB |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|\n");
    int within = 0;
    int faster = 0;
    int sharper = 0;
    const QList<Clip> all = clips(folder);
    for (const Clip& clip : all) {
        const QString video = QString("%1/%2.mp4").arg(folder, clip.name);
        if (!QFileInfo::exists(video)
            && !runFfmpeg(clip.arguments
                + QStringList {"-t", "10", "-pix_fmt", "yuv420p", "-c:v", "libx264", "-preset", "veryfast",
                    "-crf", "18", video})) {
            std::fprintf(stderr, "cannot make the clip %s\n", clip.name);
            return 1;
        }
        const QString ourFolder = QString("%1/%2-ours").arg(folder, clip.name);
        QDir(ourFolder).removeRecursively();
        const Measured ours = measure(app.applicationFilePath(), {"--encode", video, ourFolder});
        const QStringList made = QDir(ourFolder).entryList({"*.gif"});
        if (!ours.ok || made.isEmpty())
            return 1;
        const QString ourGif = ourFolder + "/" + made.first();
        const GifShape shape = shapeOf(ourGif);
        // The rate our GIF has: frames over the clip's 10 s, both ends taken.
        const int fps = qMax(1, (shape.frames - 1) / 10);

        const QString theirGif = QString("%1/%2-ffmpeg.gif").arg(folder, clip.name);
        const QString graph
            = framesAsOursTakes(fps, shape) + ",split[a][b];[a]palettegen[p];[b][p]paletteuse";
        const Measured theirs = measure("ffmpeg",
            {"-v", "error", "-y", "-i", video, "-filter_complex", graph, "-frames:v",
                QString::number(shape.frames), theirGif});

        const qint64 ourBytes = QFileInfo(ourGif).size();
        const qint64 theirBytes = QFileInfo(theirGif).size();
        const double ourPsnr = psnr(ourGif, video, fps, shape);
        const double theirPsnr = psnr(theirGif, video, fps, shape);
        const auto row = [&](const char* side, const Measured& m, qint64 bytes, double quality, int frames) {
            std::printf("| %s | %s | %dx%d | %d | %d | %.2f | %.0f | %lld | %s | %.2f |\n", clip.name, side,
                shape.width, shape.height, fps, frames, m.seconds, m.peakKb / 1024.0, bytes,
                bytes <= GifSizeModel::byteBudget ? "yes" : "no", quality);
        };
        row("ours", ours, ourBytes, ourPsnr, shape.frames);
        row("ffmpeg", theirs, theirBytes, theirPsnr, shapeOf(theirGif).frames);
        std::fflush(stdout);
        within += ourBytes <= GifSizeModel::byteBudget ? 1 : 0;
        faster += ours.seconds < theirs.seconds ? 1 : 0;
        sharper += ourPsnr >= theirPsnr ? 1 : 0;
    }
    std::printf("\nWithin the budget: %d of %lld; faster than ffmpeg: %d; PSNR at least ffmpeg's: %d\n",
        within, qlonglong(all.size()), faster, sharper);
    return 0;
}
