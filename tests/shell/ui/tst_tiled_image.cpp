/*
 * Checks TiledImageSlices, which decodes image bytes and cuts the picture into horizontal strips
 * of at most a given height, answering Ready, TooLarge or Undecodable. Test images are either
 * complete PNGs saved by Qt or hand-built PNG byte streams whose header claims a size the pixel
 * data cannot fill. The hand-built streams show that the size limit acts on the header before any
 * decoding.
 */
#include "shell/ui/image/TiledImageSlices.h"

#include <QBuffer>
#include <QTest>
#include <QtEndian>

using namespace tavlo;
using Outcome = TiledImageSlices::Outcome;

namespace {

// Bitwise CRC-32 as PNG chunks carry it, taken over the chunk type and data. (0 - (crc & 1)) is
// all ones when the bit shifted out was 1 and zero otherwise, so the constant is XORed in only
// then.
quint32 crc32Of(const QByteArray& bytes)
{
    quint32 crc = 0xffffffff;
    for (char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

QByteArray pngChunk(const char* type, const QByteArray& data)
{
    // Each chunk holds a four-byte big-endian data length, then the four-byte type, the data, and
    // the CRC of type plus data; the length counts only the data.
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), chunk.data());
    const QByteArray body = QByteArray(type, 4) + data;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(crc32Of(body), crc.data());
    return chunk + body + crc;
}

// A PNG whose header announces width × height but whose pixel data breaks
// off after a few bytes: only a decoder that reads past the header notices.
QByteArray truncatedPng(quint32 width, quint32 height)
{
    // The remaining IHDR bytes (compression, filter and interlace) stay 0.
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(width, header.data());
    qToBigEndian<quint32>(height, header.data() + 4);
    header[8] = 8; // bit depth
    header[9] = 6; // RGBA
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header)
        + pngChunk("IDAT", QByteArray("\x78\x9c\x01\x02", 4));
}

QByteArray png(int width, int height)
{
    // A complete PNG of solid dark cyan, so any decoded pixel can be checked against that one
    // colour.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class TestTiledImage : public QObject {
    Q_OBJECT

private slots:
    void aHeaderOverTheLimitIsRefusedUndecoded()
    {
        // 8,000 × 8,000 = 64 million pixels, refused from the header alone;
        // decoding would have run out of pixels and answered Undecodable.
        QCOMPARE(TiledImageSlices::slice(truncatedPng(8000, 8000)).outcome, Outcome::TooLarge);
        // At 1,000 × 1,000 the header passes the default limit, so decoding runs and fails on the
        // cut-off data; together with the row above, this puts the default limit at no less than
        // one million pixels and below 64 million.
        QCOMPARE(TiledImageSlices::slice(truncatedPng(1000, 1000)).outcome, Outcome::Undecodable);
    }

    void stripsAreAtMostTheStripHigh_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<QList<int>>("strips");
        // 4096 + 4096 + 1808 = 10,000: full strips come first and the remainder comes last, and a
        // height of exactly one strip gets no empty trailing strip.
        QTest::newRow("10,000 high") << 10000 << QList<int> {4096, 4096, 1808};
        QTest::newRow("exactly one strip") << 4096 << QList<int> {4096};
        // 4 × 4096 = 16,384, which leaves 3,616 rows for the fifth strip.
        QTest::newRow("20,000 high: five strips") << 20000 << QList<int> {4096, 4096, 4096, 4096, 3616};
        QTest::newRow("short") << 10 << QList<int> {10};
    }

    void stripsAreAtMostTheStripHigh()
    {
        QFETCH(int, height);
        QFETCH(QList<int>, strips);
        QCOMPARE(TiledImageSlices::stripHeights(height, 4096), strips);
    }

    void aTallImageIsSlicedInOrder()
    {
        const TiledImageSlices slices = TiledImageSlices::slice(png(3, 10000));
        QCOMPARE(slices.outcome, Outcome::Ready);
        QCOMPARE(slices.width, 3);
        QCOMPARE(slices.height, 10000);
        QCOMPARE(slices.strips.size(), 3);
        // The last strip holds the remainder, 10,000 − 2 × 4096 = 1808 rows, and its row 1807 is
        // the image's bottom row, still dark cyan.
        QCOMPARE(slices.strips[2].size(), QSize(3, 1808));
        QCOMPARE(slices.strips[2].pixelColor(1, 1807), QColor(Qt::darkCyan));
    }

    void aSmallerLimitRefusesADecodableImage()
    {
        // The second argument is the strip height and the third caps the pixel count inclusively:
        // 100 × 100 = 10,000 pixels is refused under a cap of 9,999 and accepted at 10,000.
        QCOMPARE(TiledImageSlices::slice(png(100, 100), 4096, 9999).outcome, Outcome::TooLarge);
        QCOMPARE(TiledImageSlices::slice(png(100, 100), 4096, 10000).outcome, Outcome::Ready);
    }

    void garbageDoesNotDecode()
    {
        QCOMPARE(TiledImageSlices::slice(QByteArray("not an image")).outcome, Outcome::Undecodable);
    }
};

QTEST_GUILESS_MAIN(TestTiledImage)
#include "tst_tiled_image.moc"
