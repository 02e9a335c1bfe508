/*
 * Tests ImageDecoding in two ways. readImageInfo must report width, height and whether the image
 * is animated from raw bytes, using a table with a PNG and GIFs built in memory. getDecodedImage
 * must decode a file with its stored orientation applied, and must throw on content that is not an
 * image; fails turns that throw into a boolean.
 */
#include "core/util/ImageDecoding.h"
#include "tests/common/AwaitTask.h"

#include <QBuffer>
#include <QCoroTask>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>

using namespace tavlo;

// Registered so ImageInfo can be used as a QTest data column and compared.
Q_DECLARE_METATYPE(tavlo::ImageInfo)

namespace {

// True only when awaiting the task throws a std::exception; exceptions of other types pass on to
// the caller.
bool fails(QCoro::Task<QImage> task)
{
    try {
        awaitTask(std::move(task));
    } catch (const std::exception&) {
        return true;
    }
    return false;
}

} // namespace

class TestImageDecoding : public QObject {
    Q_OBJECT
private slots:
    void imageInfo_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("known");
        QTest::addColumn<ImageInfo>("info");
        QByteArray png;
        {
            // Scoped so the buffer is done writing before png is used in the rows.
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            QImage image(40, 30, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            image.save(&buffer, "png");
        }
        // One 1x1 frame: header, colour table, frame delay, image.
        const QByteArray header = QByteArray::fromHex("474946383961010001008000 00ffffff000000");
        const QByteArray frame = QByteArray::fromHex("21f90400 0a000000 2c00000000010001000002024401 00");
        // The PNG size matches the 40x30 image written above, and a still image has animated
        // false.
        QTest::newRow("png") << png << true << ImageInfo {40, 30, false};
        // One frame counts as still; appending the same frame a second time makes the GIF
        // animated.
        QTest::newRow("single-frame gif is still")
            << header + frame + "\x3b" << true << ImageInfo {1, 1, false};
        QTest::newRow("two-frame gif is animated")
            << header + frame + frame + "\x3b" << true << ImageInfo {1, 1, true};
        // Bytes that no reader recognises give no info at all, rather than a zero-sized one.
        QTest::newRow("not an image") << QByteArray("hello") << false << ImageInfo {};
    }

    void imageInfo()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, known);
        QFETCH(ImageInfo, info);
        const auto read = awaitTask(ImageDecoding::readImageInfo(bytes));
        QCOMPARE(read.has_value(), known);
        if (known)
            QCOMPARE(*read, info);
    }

    void decodedImageIsUpright()
    {
        QTemporaryDir dir;
        QImageWriter writer(dir.filePath("turned.jpg"));
        // The 80x40 picture is stored with a rotate-90 transformation, so a correctly turned
        // decode is 40x80.
        writer.setTransformation(QImageIOHandler::TransformationRotate90);
        QImage wide(80, 40, QImage::Format_RGB32);
        wide.fill(Qt::darkCyan);
        QVERIFY(writer.write(wide));
        QCOMPARE(awaitTask(ImageDecoding::getDecodedImage(writer.fileName())).size(), QSize(40, 80));
    }

    void undecodableFileFails()
    {
        QTemporaryDir dir;
        QFile notes(dir.filePath("notes.jpg"));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        // A .jpg name over text content must make decoding throw, not hand back a null image.
        notes.write("not a picture");
        notes.close();
        QVERIFY(fails(ImageDecoding::getDecodedImage(notes.fileName())));
    }
};

QTEST_GUILESS_MAIN(TestImageDecoding)
#include "tst_image_decoding.moc"
