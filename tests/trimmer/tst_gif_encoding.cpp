/*
 * Pins, by SHA-1, the bytes the global-palette GIF encoder writes for fixed frames at two quality
 * levels, and pins the per-frame sizes the size probe reports. The frames come from a seeded
 * generator, so any change in the encoder's output shows up as a hash or size mismatch.
 */
#include "trimmer/GifEncoding.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QTest>

using namespace tavlo;

namespace {

// Frames of a moving picture: a gradient that drifts, a bright square that
// crosses it and a little grain, the same on every run.
QList<QImage> movingFrames(int count)
{
    QList<QImage> frames;
    // The fixed seed makes the grain, and with it the expected hashes, the same on every run.
    QRandomGenerator random(41);
    const QSize size(120, 80);
    for (int f = 0; f < count; ++f) {
        QImage image(size, QImage::Format_RGB888);
        for (int y = 0; y < size.height(); ++y) {
            uchar* line = image.scanLine(y);
            for (int x = 0; x < size.width(); ++x) {
                const int grain = int(random.bounded(24));
                // The 30 × 30 square starts at x 10 and moves 12 px a frame; in the last of 7
                // frames it spans x 82 to 111, inside the 120 px width.
                const bool inSquare = x >= 10 + f * 12 && x < 40 + f * 12 && y >= 20 && y < 50;
                // Red and green carry the grain (0 to 23), and blue is a diagonal gradient shifted
                // by 20 per frame.
                line[x * 3] = uchar(inSquare ? 250 : (x * 2 + f * 9 + grain) % 256);
                line[x * 3 + 1] = uchar(inSquare ? 210 : (y * 3 + grain) % 256);
                line[x * 3 + 2] = uchar((x + y + f * 20) % 256);
            }
        }
        frames.append(image);
    }
    return frames;
}

GifEncodeRequest requestFor(int quality)
{
    const QList<QImage> frames = movingFrames(7);
    QList<qint64> times;
    // The timestamps 0, 100, …, 600 ms match the 10 fps given below.
    for (qsizetype i = 0; i < frames.size(); ++i)
        times.append(i * 100);
    return {.frames = frames, .timestamps = times, .fps = 10, .quality = quality};
}

} // namespace

// Known answers: how the encoder is made faster must not change a byte it
// writes.
class GifEncodingTest : public QObject {
    Q_OBJECT

private slots:
    void theSameFramesGiveTheSameGif_data()
    {
        QTest::addColumn<int>("quality");
        QTest::addColumn<QByteArray>("sha1");
        QTest::newRow("without colour merging")
            << 100 << QByteArray("04a54a3adbc258c2a98edd058afd60daa78db2ef");
        QTest::newRow("with colour merging") << 85 << QByteArray("a64df55900af98a082d49184a355fde602ce8c93");
    }

    void theSameFramesGiveTheSameGif()
    {
        QFETCH(int, quality);
        QFETCH(QByteArray, sha1);
        // The empty check comes first, so a failed encode can be told apart from a changed one.
        const GifEncodeResult result = encodeGifGlobalPalette(requestFor(quality));
        QVERIFY(!result.bytes.isEmpty());
        QCOMPARE(QCryptographicHash::hash(result.bytes, QCryptographicHash::Sha1).toHex(), sha1);
    }

    void theProbeGivesTheSameSizes()
    {
        // One size per frame, seven in all, in frame order.
        QCOMPARE(
            probePerFrameSizes(requestFor(90)), QList<qint64>({6118, 6398, 6663, 6667, 6699, 6463, 5820}));
    }
};

QTEST_GUILESS_MAIN(GifEncodingTest)
#include "tst_gif_encoding.moc"
