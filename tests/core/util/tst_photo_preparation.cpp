/*
 * Tests how PhotoPreparation compresses and merges photos, how ImageFileDecoder reads sizes and
 * pixels, and how CompositeLayout fits stacked photos inside the composite limits. Helpers in the
 * anonymous namespace write the inputs: noisy JPEG, PNG and TIFF images, HEIC files made through
 * libheif, and files whose headers claim far more pixels than they hold. initTestCase points
 * XDG_DATA_HOME into a private QTemporaryDir and switches the texts to English before any test
 * runs, so error messages compare as literals and the private temporary folder can be inspected.
 * init then gives each test function its own output folder. Cases that need the host's converter
 * build a HostMessenger, a HostChannel answering on the raw converter channel and a
 * HostChannelClient; the others pass nullptr.
 */
#include "common/HostChannelNames.h"
#include "common/ImageFileDecoder.h"
#include "core/channels/HostChannelClient.h"
#include "core/errors/AppError.h"
#include "core/l10n/AppLocalizations.h"
#include "core/util/CompositeLayout.h"
#include "core/util/PhotoPreparation.h"
#include "core/util/TemporaryDirectory.h"
#include "tests/common/AwaitTask.h"
#include "tests/common/NoisyImages.h"

#include <QBuffer>
#include <QCoroTask>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <libheif/heif.h>

using namespace tavlo;
using tavlo::test::noisyImage;
using tavlo::test::writeImage;

namespace {

// A small HEIC file written with libheif's HEVC encoder; empty when the
// encoder is not installed.
QString writeHeic(const QImage& source, const QString& path)
{
    // Without an HEVC encoder nothing is written, and the empty result lets callers skip their
    // case.
    if (!heif_have_encoder_for_format(heif_compression_HEVC))
        return {};
    // RGB888 gives three bytes per pixel, which matches the interleaved RGB plane and the width *
    // 3 bytes copied for each row.
    const QImage rgb = source.convertToFormat(QImage::Format_RGB888);
    heif_context* context = heif_context_alloc();
    heif_image* image = nullptr;
    heif_image_create(rgb.width(), rgb.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB, &image);
    heif_image_add_plane(image, heif_channel_interleaved, rgb.width(), rgb.height(), 8);
    int stride = 0;
    // The plane's stride can be larger than width * 3, so each row is copied to y * stride instead
    // of being packed back to back.
    uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    for (int y = 0; y < rgb.height(); ++y)
        memcpy(plane + qsizetype(y) * stride, rgb.constScanLine(y), size_t(rgb.width()) * 3);
    heif_encoder* encoder = nullptr;
    heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder);
    // The file is written only if encoding succeeded, because && stops at the first failure; the
    // three releases below run either way.
    const bool written
        = heif_context_encode_image(context, image, encoder, nullptr, nullptr).code == heif_error_Ok
        && heif_context_write_to_file(context, QFile::encodeName(path).constData()).code == heif_error_Ok;
    heif_encoder_release(encoder);
    heif_image_release(image);
    heif_context_free(context);
    return written ? path : QString();
}

// Runs the task to its end and returns the message of the AppError it throws; an empty result
// means it finished without one, and any other exception type passes through.
QString appErrorText(QCoro::Task<QString> task)
{
    try {
        awaitTask(std::move(task));
    } catch (const AppError& error) {
        return error.failure().message;
    }
    return {};
}

// What an operation left behind in the private temporary folder.
QStringList temporaryFiles()
{
    // Only regular files are listed, so a test can require an empty list once an operation is
    // over.
    return QDir(TemporaryDirectory::path()).entryList(QDir::Files);
}

QString writeBytes(const QByteArray& bytes, const QString& path)
{
    QFile file(path);
    // The path comes back only when the file opened and every byte was written; a short write
    // gives an empty string.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? path : QString();
}

// A HEIC whose header claims a picture of the given size over a small one.
QString writeHeicClaiming(QSize claimed, const QString& path)
{
    // The picture really is 64 x 48; only its header is changed below.
    if (writeHeic(noisyImage({64, 48}), path).isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return {};
    QByteArray bytes = file.readAll();
    // "ispe", then version and flags, then the width and height; the last
    // one is the size of the image as shown.
    const qsizetype box = bytes.lastIndexOf("ispe");
    if (box < 0)
        return {};
    QByteArray size(8, '\0');
    qToBigEndian<quint32>(claimed.width(), size.data());
    qToBigEndian<quint32>(claimed.height(), size.data() + 4);
    // box + 8 skips the four letters and the four bytes of version and flags and lands on the
    // width, then the height, each a big-endian 32-bit value.
    bytes.replace(box + 8, 8, size);
    // The replacement has the same length, so writing from the start overwrites the file in place
    // and its size does not change.
    file.seek(0);
    file.write(bytes);
    return path;
}

// A JPEG whose frame header claims the given size over a small picture.
QString writeJpegClaiming(QSize claimed, const QString& path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    noisyImage({64, 48}).save(&buffer, "jpeg");
    // The baseline frame marker, its length and precision, then height and width.
    const qsizetype frame = bytes.indexOf("\xFF\xC0");
    if (frame < 0)
        return {};
    // After the marker come two length bytes and one precision byte, so the height sits at +5 and
    // the width at +7, each big-endian 16 bits; 65000 fits in 16 bits.
    qToBigEndian<quint16>(claimed.height(), bytes.data() + frame + 5);
    qToBigEndian<quint16>(claimed.width(), bytes.data() + frame + 7);
    return writeBytes(bytes, path);
}

QSize sizeOf(const QString& path)
{
    // QImageReader reports the size from the header without decoding the pixels.
    return QImageReader(path).size();
}

} // namespace

class TestPhotoPreparation : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Every file of the run, including each test's output folder, lives under m_dir, which
        // QTemporaryDir removes when the test object is destroyed.
        QVERIFY(m_dir.isValid());
        // A data folder of its own: the private temporary folder lives there.
        qputenv("XDG_DATA_HOME", m_dir.filePath("data").toUtf8());
        // English texts let the error messages below be compared as literals.
        AppLocalizations::global().setLanguage(AppLanguage::English);
    }

    void init()
    {
        // The folder is named after the current test function, so a count of its files sees only
        // that test's output.
        m_output = QDir(m_dir.path()).filePath(QTest::currentTestFunction());
        QDir().mkpath(m_output);
    }

    void smallJpegIsCopiedAsPrepared()
    {
        const QString source = writeImage(noisyImage({320, 240}), m_dir.filePath("small.jpg"));
        const QString prepared = awaitTask(
            PhotoPreparation::compressImage(source, m_output, PhotoPreparation::uploadBudget, nullptr));
        // A file already under the budget is copied byte for byte: same size, a prepared- prefix,
        // and the source name after a dash.
        QVERIFY(QFileInfo(prepared).fileName().startsWith("prepared-"));
        QVERIFY(prepared.endsWith("-small.jpg"));
        QCOMPARE(QFileInfo(prepared).size(), QFileInfo(source).size());
    }

    void largeJpegReachesTheBudget()
    {
        const QString source = writeImage(noisyImage({4000, 3000}), m_dir.filePath("large.jpg"), 100);
        // Quality 100 noise at 4000 x 3000 puts the source over twice the budget, so the file must
        // be compressed, not copied.
        QVERIFY(QFileInfo(source).size() > 2 * PhotoPreparation::uploadBudget);
        const QString compressed = awaitTask(
            PhotoPreparation::compressImage(source, m_output, PhotoPreparation::uploadBudget, nullptr));
        QVERIFY(QFileInfo(compressed).fileName().startsWith("compressed-"));
        QVERIFY(QFileInfo(compressed).size() <= PhotoPreparation::uploadBudget);
        const QSize size = sizeOf(compressed);
        QVERIFY(size.width() < 4000);
        // 4000 / 3000 is 1.333, so a rounded ratio of 133 shows the scale-down kept the shape.
        QCOMPARE(qRound(double(size.width()) / size.height() * 100), 133);
        // Earlier attempts are not left behind.
        QCOMPARE(QDir(m_output).entryList(QDir::Files).size(), 1);
        // Among the bits the mask keeps, only owner read and owner write may be set.
        QCOMPARE(QFileInfo(compressed).permissions() & 0x7077, QFile::ReadOwner | QFile::WriteOwner);
    }

    // The library reads what Qt reads; a HEIC goes to the host's converter.
    void heicGoesToTheHostConverter()
    {
        // A 64 x 48 HEIC; the case is skipped when no encoder is present.
        const QString source = writeHeic(noisyImage({64, 48}), m_dir.filePath("photo.heic"));
        if (source.isEmpty())
            QSKIP("libheif has no HEVC encoder here");
        HostMessenger messenger;
        HostChannelClient client(messenger);
        HostChannel host(&messenger, channels::kRawConverter, HostMessenger::Side::Host);
        QString asked;
        // The handler records the input path it was asked about and writes a 64 x 48 picture to
        // the output path; it replies with success only if that write worked.
        host.setMethodCallHandler([&asked](QString, QVariant arguments) -> QCoro::Task<ChannelReply> {
            const QVariantMap paths = arguments.toMap();
            asked = paths.value(channels::rawConverter::kInputPath).toString();
            const QString output = paths.value(channels::rawConverter::kOutputPath).toString();
            co_return ChannelReply::of(!writeImage(noisyImage({64, 48}), output).isEmpty());
        });
        const QString prepared = awaitTask(
            PhotoPreparation::compressImage(source, m_output, PhotoPreparation::uploadBudget, &client));
        // The converter must have been asked about the source file itself, and the prepared file
        // must have the converter's size.
        QCOMPARE(asked, source);
        QVERIFY(QFileInfo(prepared).fileName().startsWith("prepared-"));
        QCOMPARE(sizeOf(prepared), QSize(64, 48));
    }

    // A camera's orientation tag turns the pixels, also when decoding scaled.
    void orientationIsApplied()
    {
        QImage wide = noisyImage({80, 40});
        QImageWriter writer(m_dir.filePath("turned.jpg"));
        // The writer records a 90-degree turn, so the 80 x 40 picture must read as 40 x 80 both in
        // its header size and in its decoded pixels.
        writer.setTransformation(QImageIOHandler::TransformationRotate90);
        QVERIFY(writer.write(wide));
        QCOMPARE(ImageFileDecoder::readSize(writer.fileName()), QSize(40, 80));
        QCOMPARE(ImageFileDecoder::decode(writer.fileName()).size(), QSize(40, 80));
        // A requested size of 20 x 40 applies to the turned picture, not to the stored one.
        QCOMPARE(ImageFileDecoder::decode(writer.fileName(), QSize(20, 40)).size(), QSize(20, 40));
    }

    // A plain TIFF comes out whole.
    void tiffIsConvertedToJpeg()
    {
        const QString source = writeImage(noisyImage({90, 60}), m_dir.filePath("scan.tiff"));
        const QString prepared = awaitTask(
            PhotoPreparation::compressImage(source, m_output, PhotoPreparation::uploadBudget, nullptr));
        // The TIFF is not kept as it is: the output ends in .jpg and keeps all 90 x 60 pixels.
        QVERIFY(prepared.endsWith(".jpg"));
        QCOMPARE(sizeOf(prepared), QSize(90, 60));
    }

    void hostConvertsWhatNobodyElseReads()
    {
        HostMessenger messenger;
        HostChannelClient client(messenger);
        HostChannel host(&messenger, channels::kRawConverter, HostMessenger::Side::Host);
        // This converter ignores the input and writes a 30 x 20 picture to the output path.
        host.setMethodCallHandler([](QString, QVariant arguments) -> QCoro::Task<ChannelReply> {
            const QString output = arguments.toMap().value(channels::rawConverter::kOutputPath).toString();
            co_return ChannelReply::of(!writeImage(noisyImage({30, 20}), output).isEmpty());
        });
        // Bytes that no decoder understands send the file to the host converter.
        QFile odd(m_dir.filePath("picture.xyz"));
        QVERIFY(odd.open(QIODevice::WriteOnly));
        odd.write("only the host knows this format");
        odd.close();

        const QString prepared = awaitTask(PhotoPreparation::compressImage(
            odd.fileName(), m_output, PhotoPreparation::uploadBudget, &client));
        QVERIFY(QFileInfo(prepared).fileName().startsWith("prepared-"));
        // The prepared file is a PNG with the converter's size.
        QVERIFY(prepared.endsWith(".png"));
        QCOMPARE(sizeOf(prepared), QSize(30, 20));
    }

    void unsupportedFileFailsWithItsText()
    {
        QFile odd(m_dir.filePath("notes.txt"));
        QVERIFY(odd.open(QIODevice::WriteOnly));
        odd.write("not a picture");
        odd.close();
        // With no converter (nullptr), an unknown format fails with this English text.
        QCOMPARE(appErrorText(PhotoPreparation::compressImage(
                     odd.fileName(), m_output, PhotoPreparation::uploadBudget, nullptr)),
            QStringLiteral("Something went wrong compressing the photo — its format isn't supported"));
    }

    void layoutStaysWithinTheLimits_data()
    {
        QTest::addColumn<QList<QSize>>("sizes");
        QTest::addColumn<int>("width");
        // Two 4:3 photos: the narrower width, 800, is used, and both are 600 high at that width,
        // 1200 in all.
        QTest::newRow("narrowest photo limits the width") << QList<QSize> {{800, 600}, {1200, 900}} << 800;
        // Two photos six times taller than wide stack to twelve times the width, so the width
        // shrinks until that total fits the height limit.
        QTest::newRow("tall photos limit the width") << QList<QSize> {{1000, 6000}, {1000, 6000}} << 682;
        // Rounding each height up would give 8,193 pixels at width 888.
        QTest::newRow("rounding overshoot") << QList<QSize> {{2449, 8546}, {2119, 8265}, {2025, 3716}} << 887;
        // A photo one pixel wide sets the width to 1, and the 100 x 100 photo is scaled down to
        // that width.
        QTest::newRow("a thread of a panorama") << QList<QSize> {{1, 20000}, {100, 100}} << 1;
        // 33,280 x 8,192 would take a gigabyte of pixels.
        QTest::newRow("wide panoramas") << QList<QSize> {{65000, 8000}, {65000, 8000}} << 8192;
        // Widths of two billion still settle at 8192.
        QTest::newRow("headers claiming absurd widths")
            << QList<QSize> {{2000000000, 1}, {2000000000, 1}} << 8192;
    }

    void layoutStaysWithinTheLimits()
    {
        QFETCH(QList<QSize>, sizes);
        QFETCH(int, width);
        // Each photo gets one height, and the sum of the heights stays within the height limit
        // whatever width is chosen.
        const CompositeLayout layout = CompositeLayout::fit(
            sizes, QSize(PhotoPreparation::maxCompositeWidth, PhotoPreparation::maxCompositeHeight));
        QCOMPARE(layout.width, width);
        QCOMPARE(layout.heights.size(), sizes.size());
        QVERIFY(layout.totalHeight() <= PhotoPreparation::maxCompositeHeight);
    }

    void compositeStacksPhotosAtOneWidth()
    {
        // Two tall photos and a wide one, mixing JPEG and PNG inputs.
        const QStringList sources = {
            writeImage(noisyImage({600, 4000}), m_dir.filePath("tall-a.jpg"), 95),
            writeImage(noisyImage({500, 5000}), m_dir.filePath("tall-b.png")),
            writeImage(noisyImage({800, 600}), m_dir.filePath("wide.jpg"), 95),
        };
        const QString merged = awaitTask(PhotoPreparation::compositeImages(sources, m_output, nullptr));
        QVERIFY(QFileInfo(merged).size() <= PhotoPreparation::uploadBudget);
        const QSize size = sizeOf(merged);
        QVERIFY2(size.height() <= PhotoPreparation::maxCompositeHeight,
            qPrintable(QString::number(size.height())));
        // The narrowest photo is 500 wide, which bounds the shared width.
        QVERIFY(size.width() <= 500);
        // The parts keep their shapes: 4000/600 + 5000/500 + 600/800 heights per width.
        QVERIFY(qAbs(double(size.height()) / size.width() - 17.42) < 0.2);
        // Intermediate files in the private temporary folder are gone once the merge finishes.
        QCOMPARE(temporaryFiles(), QStringList());
    }

    // Files a stranger may send: nothing is decoded from a header that claims
    // more pixels than the decoders allow, and a merge with such a file
    // still finishes within the limits.
    void hostileFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("decodes");
        // Formats other than JPEG, PNG and GIF are refused when they cannot be converted.
        QTest::addColumn<bool>("merges");
        // 100,000 x 100,000 RGBA in a 90-byte PNG.
        const QByteArray bomb
            = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452000186a0000186a00806000000a8520bc8000000"
                                  "0c49444154789c6360a00c000000400001b7347cef0000000049454e44ae426082");
        // decodes is false because the decoders refuse the header; merges is true because the
        // merge still finishes.
        QTest::newRow("png claiming 40 GB") << writeBytes(bomb, m_dir.filePath("bomb.png")) << false << true;
        const QByteArray zeroWidth
            = QByteArray::fromHex("89504e470d0a1a0a0000000d4948445200000000000000100806000000385d7e89000000"
                                  "0c49444154789c6360a00c000000400001b7347cef0000000049454e44ae426082");
        // A header with zero width behaves the same way: nothing decodes, and the merge still
        // finishes.
        QTest::newRow("png of zero width")
            << writeBytes(zeroWidth, m_dir.filePath("zero.png")) << false << true;
        // Decoding it at an eighth of each side would still take 260 MB.
        QTest::newRow("jpeg claiming 17 GB")
            << writeJpegClaiming({65000, 65000}, m_dir.filePath("bomb.jpg")) << false << true;
        // A real JPEG cut to its first third still decodes to an image, so both flags are true.
        const QString jpeg = writeImage(noisyImage({64, 48}), m_dir.filePath("whole.jpg"));
        QFile whole(jpeg);
        QVERIFY(whole.open(QIODevice::ReadOnly));
        QTest::newRow("truncated jpeg")
            << writeBytes(whole.read(whole.size() / 3), m_dir.filePath("truncated.jpg")) << true << true;
        const QString heic = writeHeicClaiming({20000, 20000}, m_dir.filePath("bomb.heic"));
        // The row exists only when libheif can encode; without a host converter this HEIC is
        // refused by the merge.
        if (!heic.isEmpty())
            QTest::newRow("heic claiming 1.6 GB") << heic << false << false;
    }

    void hostileFiles()
    {
        QFETCH(QString, path);
        QFETCH(bool, decodes);
        QFETCH(bool, merges);
        // A full decode and a decode scaled to 32 x 24 must both match the row's expectation.
        QCOMPARE(!ImageFileDecoder::decode(path).isNull(), decodes);
        QCOMPARE(!ImageFileDecoder::decode(path, QSize(32, 24)).isNull(), decodes);

        const QString photo = writeImage(noisyImage({64, 48}), m_dir.filePath("photo.jpg"));
        // A refused file fails the whole merge with the unsupported-format text.
        if (!merges) {
            QCOMPARE(appErrorText(PhotoPreparation::compositeImages({path, photo}, m_output, nullptr)),
                QStringLiteral("Something went wrong compressing the photo — its format isn't supported"));
            return;
        }
        // Otherwise the merge finishes, and its result stays within both composite limits and the
        // upload budget.
        const QString merged = awaitTask(PhotoPreparation::compositeImages({path, photo}, m_output, nullptr));
        const QSize size = sizeOf(merged);
        QVERIFY(size.width() <= PhotoPreparation::maxCompositeWidth);
        QVERIFY(size.height() <= PhotoPreparation::maxCompositeHeight);
        QVERIFY(QFileInfo(merged).size() <= PhotoPreparation::uploadBudget);
    }

    void compositeOfNothingFails()
    {
        // An empty selection fails with its own message.
        QCOMPARE(appErrorText(PhotoPreparation::compositeImages({}, m_output, nullptr)),
            QStringLiteral("Can't merge images — the selection is empty"));
    }

private:
    // Root for the sources, the outputs and the data folder; initTestCase checks that it was
    // created.
    QTemporaryDir m_dir;
    // Output folder of the current test function, set by init.
    QString m_output;
};

QTEST_MAIN(TestPhotoPreparation)
#include "tst_photo_preparation.moc"
