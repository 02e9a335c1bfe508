/*
 * Runs the path from a video file to a GIF: frame extraction on a time grid, decoding in runs set
 * against single seeks, and holding decoded frames in a FrameStore. It also covers upright display
 * of a turned clip and the whole GifMaking job, read back with giflib. initTestCase writes one 640
 * × 480, 25 fps, three-second test clip into a temporary folder that every test shares. Some tests
 * copy or transform that clip, or build their own with ffmpeg.
 */
#include "tests/common/AwaitTask.h"
#include "tests/common/TestClip.h"
#include "trimmer/FrameExtraction.h"
#include "trimmer/FrameStore.h"
#include "trimmer/GifFrameTimes.h"
#include "trimmer/GifMaking.h"
#include "trimmer/GifSizeModel.h"
#include "trimmer/VideoFrameReader.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gif_lib.h>

using namespace tavlo;

namespace {

// What readGif finds in a GIF file; every field stays at zero or false when the file cannot be
// read.
struct ReadGif {
    int width = 0;
    int height = 0;
    int frames = 0;
    int globalColours = 0;
    bool anyLocalTable = false;
    bool loops = false;
    QList<int> delays;
};

ReadGif readGif(const QString& path)
{
    ReadGif read;
    int error = 0;
    // DGifSlurp reads every image and its extension blocks into memory, and the loop below walks
    // them.
    GifFileType* gif = DGifOpenFileName(path.toUtf8().constData(), &error);
    if (!gif || DGifSlurp(gif) != GIF_OK)
        return read;
    read.width = gif->SWidth;
    read.height = gif->SHeight;
    read.frames = gif->ImageCount;
    read.globalColours = gif->SColorMap ? gif->SColorMap->ColorCount : 0;
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        // Any image that has its own colour map sets this.
        read.anyLocalTable = read.anyLocalTable || image.ImageDesc.ColorMap;
        GraphicsControlBlock control;
        // Delays come from each image's graphics control block, in hundredths of a second, and
        // only images that have such a block add to the list.
        if (DGifSavedExtensionToGCB(gif, i, &control) == GIF_OK)
            read.delays.append(control.DelayTime);
        for (int e = 0; e < image.ExtensionBlockCount; ++e) {
            const ExtensionBlock& block = image.ExtensionBlocks[e];
            // Looping is marked by the application extension carrying this 11-byte identifier.
            if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11
                && memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0)
                read.loops = true;
        }
    }
    DGifCloseFile(gif, &error);
    return read;
}

// The mean difference of two pictures of one size, per channel (0 to 255).
double meanDifference(const QImage& a, const QImage& b)
{
    // Both pictures must be the same size. Converting them makes every pixel three bytes, and the
    // inner loop stops at width × 3, so any row padding is left out.
    const QImage first = a.convertToFormat(QImage::Format_RGB888);
    const QImage second = b.convertToFormat(QImage::Format_RGB888);
    qint64 sum = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width() * 3; ++x)
            sum += qAbs(first.constScanLine(y)[x] - second.constScanLine(y)[x]);
    }
    // The sum is divided by every channel of every pixel, so a result of 4 means channels are off
    // by 4 of 255 on average.
    return double(sum) / (qint64(first.width()) * first.height() * 3);
}

} // namespace

class GifPipelineTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    QString m_clip;

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        m_clip = m_folder.filePath("test source.mp4");
        // Three seconds of the testsrc2 pattern at 640 × 480 and 25 fps.
        QVERIFY(makeTestClip(m_clip, "testsrc2=size=640x480:rate=25", 3));
    }

    void extractionTakesEveryFrameOfTheGrid()
    {
        const ExtractedFrames frames = extractFrames({.videoPath = m_clip,
            .fps = 10,
            .width = 160,
            .height = 160,
            .startMs = 0,
            .endMs = 1000,
            .times = std::nullopt});
        // 10 fps over 0 to 1000 ms gives 11 frames, both ends included.
        QCOMPARE(frames.frames.size(), 11);
        QCOMPARE(frames.timestamps.first(), 0);
        QCOMPARE(frames.timestamps.last(), 1000);
        // Fitted within the bounds without changing the shape.
        QCOMPARE(frames.frames.first().size(), QSize(160, 120));
        // No upscaling.
        const ExtractedFrames large = extractFrames({.videoPath = m_clip,
            .fps = 1,
            .width = 1000,
            .height = 1000,
            .startMs = 0,
            .endMs = 0,
            .times = std::nullopt});
        // With bounds larger than the source, the frame keeps the source size; a startMs equal to
        // endMs still yields a frame at 0.
        QCOMPARE(large.frames.first().size(), QSize(640, 480));
    }

    void framesDecodedInRunsAreTheFramesASeekFinds()
    {
        // A key frame every 0.4 s: the times fall into several runs, and
        // readers side by side decode them.
        const QString clip = m_folder.filePath("short gops.mp4");
        // -g 10 at 25 fps puts a key frame every 10 frames, that is every 0.4 s, and the check
        // below needs at least seven of them.
        QVERIFY(runFfmpeg({"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25", "-t", "3", "-g", "10",
            "-pix_fmt", "yuv420p", clip}));
        QVERIFY(VideoFrameReader::keyFrameTimes(clip).size() >= 7);
        const QSize bounds(160, 160);
        const ExtractedFrames frames = extractFrames({.videoPath = clip,
            .fps = 10,
            .width = bounds.width(),
            .height = bounds.height(),
            .startMs = 0,
            .endMs = 3000,
            .times = std::nullopt});
        // 31 frames: 0 to 3000 ms at 10 fps, both ends included.
        QCOMPARE(frames.frames.size(), 31);
        for (qsizetype i = 0; i < frames.frames.size(); ++i) {
            // A fresh reader per time seeks on its own, so any frame that the run decoding gets
            // wrong will differ.
            VideoFrameReader alone(clip);
            QCOMPARE(frames.frames[i], alone.frameAt(frames.timestamps[i], bounds));
        }
    }

    void heldFramesServeLaterRequestsWithoutTheVideo()
    {
        const QString clip = m_folder.filePath("held.mp4");
        // The test works on a copy, because the file is deleted below and later tests still use
        // the shared clip.
        QVERIFY(QFile::copy(m_clip, clip));
        const QList<qint64> times = GifFrameTimes::grid(0, 1000, 10);
        const QSize bounds(320, 240);
        // Both reference extractions run before the file is removed.
        const ExtractedFrames decoded = extractFrames({.videoPath = clip,
            .fps = 10,
            .width = 320,
            .height = 240,
            .startMs = 0,
            .endMs = 1000,
            .times = std::nullopt});
        const ExtractedFrames small = extractFrames({.videoPath = clip,
            .fps = 2,
            .width = 160,
            .height = 160,
            .startMs = 0,
            .endMs = 1000,
            .times = std::nullopt});
        FrameStore store(clip);
        // hold decodes and keeps these 11 frames at 320 × 240. Once the copy is removed, take can
        // answer only from them.
        store.hold(times, bounds);
        QVERIFY(QFile::remove(clip));

        // The frames one decoding holds are the frames a decoding gives.
        const ExtractedFrames held = store.take(times, bounds);
        QCOMPARE(held.timestamps, decoded.timestamps);
        QCOMPARE(held.frames, decoded.frames);
        // Smaller ones are scaled from them, in the size a decoding gives and
        // close to its pixels (the test source's fine print differs most).
        const ExtractedFrames scaled = store.take({0, 500, 1000}, QSize(160, 160));
        // Times 0, 500 and 1000 lie on the held grid and match a 2 fps extraction.
        QCOMPARE(scaled.timestamps, small.timestamps);
        for (qsizetype i = 0; i < scaled.frames.size(); ++i) {
            QCOMPARE(scaled.frames[i].size(), small.frames[i].size());
            // Frames scaled from the held 320 × 240 ones are not pixel-identical to frames decoded
            // at the smaller size, so a mean difference under 4 is allowed; the frame index is
            // printed on failure.
            QVERIFY2(meanDifference(scaled.frames[i], small.frames[i]) < 4.0, qPrintable(QString::number(i)));
        }
        // A larger frame or another time needs the video.
        QVERIFY(store.take({0}, QSize(640, 480)).frames.isEmpty());
        // 640 × 480 exceeds the held size and 50 ms is not on the held grid, so with the file gone
        // both come back empty.
        QVERIFY(store.take({50}, bounds).frames.isEmpty());
    }

    void framesAreShownUpright()
    {
        const QString turned = m_folder.filePath("turned.mp4");
        QVERIFY(makeTurnedCopy(m_clip, turned));
        VideoFrameReader reader(turned);
        // The turned copy's display size swaps 640 × 480 to 480 × 640, and frameAt keeps that
        // upright size rather than upscaling to the 1000 × 1000 bounds.
        QCOMPARE(reader.info().displaySize, QSize(480, 640));
        QCOMPARE(reader.frameAt(500, QSize(1000, 1000)).size(), QSize(480, 640));
        // The duration may differ from the three seconds written by up to 50 ms.
        QVERIFY(qAbs(reader.info().durationMs - 3000) <= 50);
    }

    void aClipBecomesOneGifWithinTheBudget()
    {
        const QString folder = m_folder.filePath("Trimmer");
        // Trims 500 to 1500 ms, with the sharper choice and the source's 4:3 shape, into the
        // Trimmer folder.
        const QString path = awaitTask(
            GifMaking::makeGif({m_clip, 500, 1500}, GifMaking::Choice::sharper(), 640.0 / 480.0, folder));
        // The name takes the clip's base name, with its space made an underscore, then _trimmed:
        // and a time stamp.
        QVERIFY(path.startsWith(folder + "/test_source_trimmed:"));
        QVERIFY(path.endsWith(".gif"));
        QVERIFY(QFileInfo(path).size() <= GifSizeModel::byteBudget);

        const ReadGif gif = readGif(path);
        // 500 px wide in the clip's shape, at 10 fps: 11 frames over one second.
        QCOMPARE(gif.width, 576);
        // 576 × 432 keeps the 4:3 shape, and both sides are even.
        QCOMPARE(gif.height, 432);
        QCOMPARE(gif.frames, 11);
        // There is one global table of 256 colours and none per image, so the frames share a
        // single palette.
        QCOMPARE(gif.globalColours, 256);
        QVERIFY(!gif.anyLocalTable);
        QVERIFY(gif.loops);
        // 11 frames, each delayed 10 hundredths of a second, which is 10 fps.
        QCOMPARE(gif.delays, QList<int>(11, 10));
    }

    void aMissingVideoMakesNoGif()
    {
        try {
            awaitTask(GifMaking::makeGif({m_folder.filePath("missing.mp4"), 0, 2000},
                GifMaking::Choice::smoother(), 1.0, m_folder.filePath("Trimmer")));
            // This is reached only if makeGif returns normally.
            QFAIL("a GIF was made from nothing");
        } catch (const std::exception& failure) {
            // The failure comes out of awaitTask as an exception carrying this message.
            QCOMPARE(
                QString::fromUtf8(failure.what()), QStringLiteral("No frames were generated for the GIF."));
        }
    }
};

QTEST_GUILESS_MAIN(GifPipelineTest)
#include "tst_gif_pipeline.moc"
