/*
 * Tests the raw-converter channel's convertToImage, which reads a picture file and writes it as
 * PNG, answering with a bool. Each data row builds an input and a set of arguments that are
 * correct or malformed. The inputs are an EXIF-rotated JPEG, a TIFF, HEIC files made with libheif,
 * a text file or none. A true answer must leave an 8-bit RGBA PNG of the expected size with its
 * red and blue halves where the row says. A false one must leave the folder as it was. A last test
 * converts a JPEG larger than Qt's default decode limit.
 */
#include "HostChannels.h"

#include "common/HostChannelNames.h"
#include "tests/common/AwaitTask.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <libheif/heif.h>

#include <cstring>
#include <memory>

using namespace tavlo;

namespace {

enum class Fixture { RotatedJpeg, Tiff, Heic, HeicClaimingHuge, Text, Missing };
enum class Arguments { Paths, InputAsNumber, NotAMap, NoOutput, OutputInMissingFolder };

// 32 x 16, left half red, right half blue.
QImage sidewaysPicture()
{
    // Red fills x 0–15 and blue x 16–31, so any rotation or mirroring moves the halves where the
    // test can see it.
    QImage image(32, 16, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < 16; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    return image;
}

// An EXIF block whose only tag is Orientation = 6: turn 90 degrees clockwise to view.
QByteArray exifRotate90()
{
    const QByteArray tiff = QByteArray("MM\x00\x2a\x00\x00\x00\x08", 8) // big-endian header, IFD at 8
        + QByteArray("\x00\x01", 2) // one entry
        + QByteArray("\x01\x12\x00\x03\x00\x00\x00\x01\x00\x06\x00\x00", 12) // Orientation, SHORT, 1, 6
        + QByteArray("\x00\x00\x00\x00", 4); // no next IFD
    const QByteArray payload = QByteArray("Exif\x00\x00", 6) + tiff;
    // The JPEG segment length counts its own two bytes: a 26-byte TIFF block plus the 6-byte
    // "Exif" header gives a 32-byte payload and a length of 34.
    const quint16 length = quint16(payload.size() + 2);
    // The APP1 marker, then the length high byte first.
    return QByteArray("\xff\xe1", 2) + char(length >> 8) + char(length & 0xff) + payload;
}

bool writeRotatedJpeg(const QString& path)
{
    QByteArray jpeg;
    {
        QImageWriter writer;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        writer.setDevice(&buffer);
        writer.setFormat("jpeg");
        writer.setQuality(95);
        if (!writer.write(sidewaysPicture()))
            return false;
    }
    // Offset 2 follows the FF D8 start-of-image marker, so the EXIF segment comes first and a
    // reader sees the orientation.
    jpeg.insert(2, exifRotate90()); // right after the start-of-image marker
    QFile file(path);
    // A short write counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(jpeg) == jpeg.size();
}

bool writeHeic(const QString& path)
{
    // libheif objects are held by unique_ptr with the library's release functions, so every early
    // return frees them.
    std::unique_ptr<heif_context, decltype(&heif_context_free)> context(
        heif_context_alloc(), &heif_context_free);
    heif_encoder* rawEncoder = nullptr;
    // This fails where libheif has no HEVC encoder; the test then skips the HEIC rows.
    if (heif_context_get_encoder_for_format(context.get(), heif_compression_HEVC, &rawEncoder).code
        != heif_error_Ok)
        return false;
    std::unique_ptr<heif_encoder, decltype(&heif_encoder_release)> encoder(rawEncoder, &heif_encoder_release);
    heif_image* rawImage = nullptr;
    heif_image_create(64, 32, heif_colorspace_RGB, heif_chroma_interleaved_RGB, &rawImage);
    std::unique_ptr<heif_image, decltype(&heif_image_release)> image(rawImage, &heif_image_release);
    heif_image_add_plane(image.get(), heif_channel_interleaved, 64, 32, 8);
    int stride = 0;
    uint8_t* pixels = heif_image_get_plane(image.get(), heif_channel_interleaved, &stride);
    // Each row is filled on its own because the plane's stride may exceed 64 × 3 = 192 bytes. 0x80
    // gives a flat grey picture.
    for (qsizetype y = 0; y < 32; ++y)
        std::memset(pixels + y * stride, 0x80, size_t(64) * 3);
    if (heif_context_encode_image(context.get(), image.get(), encoder.get(), nullptr, nullptr).code
        != heif_error_Ok)
        return false;
    return heif_context_write_to_file(context.get(), QFile::encodeName(path).constData()).code
        == heif_error_Ok;
}

// A HEIC whose "ispe" box claims 20,000 x 20,000 pixels over a small picture:
// libheif would allocate 1.6 GB for it.
bool writeHeicClaimingHuge(const QString& path)
{
    if (!writeHeic(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    // After the "ispe" type come 4 bytes of version and flags, then width and height as 32-bit
    // big-endian values. Offsets 8 to 15 from the type are exactly those two.
    const qsizetype box = bytes.lastIndexOf("ispe");
    if (box < 0)
        return false;
    QByteArray size(8, '\0');
    // 20,000 × 20,000 pixels at 4 bytes each is 1.6 GB.
    qToBigEndian<quint32>(20000, size.data());
    qToBigEndian<quint32>(20000, size.data() + 4);
    bytes.replace(box + 8, 8, size);
    // The replacement has the same length, so rewriting from the start changes the size fields and
    // nothing else.
    file.seek(0);
    return file.write(bytes) == bytes.size();
}

// Color type 6 with 8 bits per channel in the PNG header: RGBA, 8-bit.
bool isRgba8Png(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // 26 bytes cover the 8-byte signature, the IHDR length and type, width and height. Bit depth
    // is at 24 and colour type at 25.
    const QByteArray head = file.read(26);
    return head.startsWith("\x89PNG\r\n\x1a\n") && head.mid(12, 4) == "IHDR" && head.at(24) == 8
        && head.at(25) == 6;
}

// The compression level zlib notes in the header of the first image data
// chunk: 0 for its fastest, 2 for its default.
int zlibLevelOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    const qsizetype chunk = bytes.indexOf("IDAT");
    // The byte at chunk+4 is zlib's CMF byte and chunk+5 its FLG byte, whose top two bits hold the
    // level. For example, FLG 0x01 gives 0 and 0x9C gives 2.
    return chunk < 0 || chunk + 5 >= bytes.size() ? -1 : quint8(bytes.at(chunk + 5)) >> 6;
}

} // namespace

class TestConvertToImage : public QObject {
    Q_OBJECT
private slots:
    void convertToImage_data()
    {
        QTest::addColumn<Fixture>("fixture");
        QTest::addColumn<Arguments>("arguments");
        QTest::addColumn<bool>("converted");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("red"); // a pixel of the red half, where it should be
        QTest::addColumn<QPoint>("blue");

        // Turning 32×16 by 90° clockwise gives 16×32 with the red half at the top, so (8,4) must
        // be red and (8,28) blue.
        QTest::newRow("EXIF-rotated JPEG comes out upright")
            << Fixture::RotatedJpeg << Arguments::Paths << true << QSize(16, 32) << QPoint(8, 4)
            << QPoint(8, 28);
        QTest::newRow("TIFF") << Fixture::Tiff << Arguments::Paths << true << QSize(32, 16) << QPoint(4, 8)
                              << QPoint(28, 8);
        // The HEIC is flat grey, so null points skip the colour check and only the size is
        // compared.
        QTest::newRow("HEIC") << Fixture::Heic << Arguments::Paths << true << QSize(64, 32) << QPoint()
                              << QPoint();
        // The converter must refuse this file and answer false rather than attempt the huge
        // decode.
        QTest::newRow("HEIC claiming 1.6 GB")
            << Fixture::HeicClaimingHuge << Arguments::Paths << false << QSize() << QPoint() << QPoint();
        QTest::newRow("input path as a number")
            << Fixture::RotatedJpeg << Arguments::InputAsNumber << false << QSize() << QPoint() << QPoint();
        QTest::newRow("arguments not a map")
            << Fixture::RotatedJpeg << Arguments::NotAMap << false << QSize() << QPoint() << QPoint();
        QTest::newRow("output path missing")
            << Fixture::RotatedJpeg << Arguments::NoOutput << false << QSize() << QPoint() << QPoint();
        QTest::newRow("output folder missing") << Fixture::RotatedJpeg << Arguments::OutputInMissingFolder
                                               << false << QSize() << QPoint() << QPoint();
        QTest::newRow("unreadable input")
            << Fixture::Text << Arguments::Paths << false << QSize() << QPoint() << QPoint();
        QTest::newRow("missing input")
            << Fixture::Missing << Arguments::Paths << false << QSize() << QPoint() << QPoint();
    }

    void convertToImage()
    {
        QFETCH(Fixture, fixture);
        QFETCH(Arguments, arguments);
        QFETCH(bool, converted);
        QFETCH(QSize, size);
        QFETCH(QPoint, red);
        QFETCH(QPoint, blue);

        QTemporaryDir dir;
        const QString input = dir.filePath("input");
        const QString output = dir.filePath("output.png");
        switch (fixture) {
        case Fixture::RotatedJpeg:
            QVERIFY(writeRotatedJpeg(input));
            break;
        case Fixture::Tiff:
            QVERIFY(sidewaysPicture().save(input, "tiff"));
            break;
        case Fixture::Heic:
            if (!writeHeic(input))
                QSKIP("libheif has no HEVC encoder here");
            break;
        case Fixture::HeicClaimingHuge:
            if (!writeHeicClaimingHuge(input))
                QSKIP("libheif has no HEVC encoder here");
            break;
        case Fixture::Text: {
            QFile text(input);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("not a picture\n");
            break;
        }
        case Fixture::Missing:
            break;
        }
        // A snapshot of the folder, so a failed conversion can be shown to leave no output or
        // partial file behind.
        const QStringList filesBefore = QDir(dir.path()).entryList(QDir::Files);

        QVariantMap paths {{"inputPath", input}, {"outputPath", output}};
        // sent holds a copy of the map, so each row that edits paths must assign it again.
        QVariant sent = paths;
        switch (arguments) {
        case Arguments::Paths:
            break;
        case Arguments::InputAsNumber:
            paths["inputPath"] = 42;
            sent = paths;
            break;
        case Arguments::NotAMap:
            // The same two paths, but as a list where a map is expected.
            sent = QStringList {input, output};
            break;
        case Arguments::NoOutput:
            paths.remove("outputPath");
            sent = paths;
            break;
        case Arguments::OutputInMissingFolder:
            paths["outputPath"] = dir.filePath("missing/output.png");
            sent = paths;
            break;
        }

        HostMessenger messenger;
        HostChannels host(messenger, {});
        HostChannel app(&messenger, channels::kRawConverter, HostMessenger::Side::Application);
        // awaitTask waits for the channel's reply to the call.
        const ChannelReply reply = awaitTask(app.invokeMethod(channels::rawConverter::kConvertToImage, sent));

        QVERIFY(reply.isValue());
        // Even a failed conversion must answer with a bool and not an error or another type.
        QCOMPARE(reply.value.metaType(), QMetaType::fromType<bool>());
        QCOMPARE(reply.value.toBool(), converted);
        if (!converted) {
            // Folders are listed too, so a "missing" folder created for the output would also show
            // up as a change.
            QCOMPARE(
                QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), filesBefore);
            return;
        }
        QVERIFY(isRgba8Png(output));
        const QImage png(output);
        QCOMPARE(png.size(), size);
        // Only rows with points given check colours. The thresholds leave room for JPEG's colour
        // drift.
        if (!red.isNull()) {
            QVERIFY2(qRed(png.pixel(red)) > 200 && qBlue(png.pixel(red)) < 60, "red half in place");
            QVERIFY2(qBlue(png.pixel(blue)) > 200 && qRed(png.pixel(blue)) < 60, "blue half in place");
        }
    }

    // Qt declines to decode more than 128 MB of pixels unless told otherwise; a
    // 34-megapixel photo (134 MB as 32-bit pixels) is well within what phones take.
    void convertsPhotoAboveQtDecodeLimit()
    {
        // 6000 × 5600 is 33.6 megapixels, or 134.4 MB at 4 bytes per pixel, above the 128 MB
        // default.
        const QSize size(6000, 5600);
        QTemporaryDir dir;
        const QString input = dir.filePath("large.jpg");
        const QString output = dir.filePath("large.png");
        {
            QImage picture(size, QImage::Format_RGB32);
            picture.fill(qRgb(30, 120, 200));
            // A single colour at quality 50 keeps the input file small despite its pixel count.
            QVERIFY(picture.save(input, "jpeg", 50));
        }

        HostMessenger messenger;
        HostChannels host(messenger, {});
        HostChannel app(&messenger, channels::kRawConverter, HostMessenger::Side::Application);
        const ChannelReply reply = awaitTask(app.invokeMethod(channels::rawConverter::kConvertToImage,
            QVariantMap {{"inputPath", input}, {"outputPath", output}}));

        // The converter must answer true and not decline the picture for its size.
        QCOMPARE(reply.value, QVariant(true));
        QVERIFY(isRgba8Png(output));
        // QImageReader::size reads only the header, so the test does not decode the large PNG.
        QCOMPARE(QImageReader(output).size(), size);
        // An intermediate file: written for speed, not size.
        QCOMPARE(zlibLevelOf(output), 0);
    }
};

QTEST_GUILESS_MAIN(TestConvertToImage)
#include "tst_convert_to_image.moc"
