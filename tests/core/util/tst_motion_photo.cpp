/*
 * Tests MotionDetection::detect, which finds the still image and any embedded video of a motion
 * photo, and PhotoPreparation::compositeImages when given such photos. The helpers build JPEGs in
 * memory: withXmp inserts an XMP segment after the start marker, containerXmp and microVideoXmp
 * write the two metadata forms that locate a trailing video, and video holds the bytes appended as
 * that video. Rows check that an extracted video matches those bytes exactly, and that lengths or
 * offsets that cannot fit give no video, including ones near the qint64 limit. Extracted videos go
 * under XDG_DATA_HOME, which initTestCase points at a temporary folder.
 */
#include "core/util/MotionDetection.h"
#include "core/util/PhotoPreparation.h"
#include "core/util/TemporaryDirectory.h"
#include "tests/common/AwaitTask.h"
#include "tests/common/JpegBytes.h"

#include <QCoroTask>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using namespace tavlo;

namespace {

// A JPEG with an XMP segment right after its start marker.
QByteArray withXmp(const QByteArray& jpeg, const QByteArray& xmp)
{
    // The namespace is taken with its terminating zero byte, 28 characters plus one, which the
    // explicit size of 29 keeps.
    const QByteArray payload = QByteArray("http://ns.adobe.com/xap/1.0/", 29) + xmp;
    QByteArray segment("\xFF\xE1", 2);
    // The two-byte big-endian length counts itself plus the payload; a 1000-byte payload, for
    // example, writes 0x03 then 0xEA for 1002.
    segment.append(char((payload.size() + 2) >> 8)).append(char((payload.size() + 2) & 0xFF)).append(payload);
    // The segment goes after the first two bytes, so it sits right after the start marker and
    // before the rest of the JPEG.
    return jpeg.left(2) + segment + jpeg.mid(2);
}

// Two length-prefixed parts of 24 and 16 bytes, 40 in all; the explicit sizes keep the embedded
// zero bytes, which would otherwise end the literals early.
const QByteArray video = QByteArray("\x00\x00\x00\x18"
                                    "ftypmp42"
                                    "\x00\x00\x00\x00"
                                    "mp42isom",
                             24)
    + QByteArray("\x00\x00\x00\x10"
                 "mdat"
                 "motion!!",
        16);

// An item of the container directory after the primary image.
struct ContainerItem {
    // Item:Semantic value, such as MotionPhoto or Depth.
    const char* semantic;
    // Item:Length written into the XMP; the rows use it to place the item or push it out of range.
    qint64 length;
    // Item:Padding written into the XMP; it can be negative or huge to test rejection.
    qint64 padding;
};

// moc does not read raw string literals, so the XMP is spelled out here.
QByteArray containerXmp(const QList<ContainerItem>& items)
{
    // The primary JPEG item always comes first with zero length and padding, and each given item
    // follows it as video/mp4.
    QByteArray xmp = "<x:xmpmeta xmlns:x='adobe:ns:meta/'>"
                     "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
                     "<rdf:Description xmlns:GCamera='http://ns.google.com/photos/1.0/camera/'"
                     " xmlns:Container='http://ns.google.com/photos/1.0/container/'"
                     " xmlns:Item='http://ns.google.com/photos/1.0/container/item/'"
                     " GCamera:MotionPhoto='1' GCamera:MotionPhotoVersion='1'>"
                     "<Container:Directory><rdf:Seq>"
                     "<rdf:li rdf:parseType='Resource'><Container:Item Item:Mime='image/jpeg'"
                     " Item:Semantic='Primary' Item:Length='0' Item:Padding='0'/></rdf:li>";
    for (const ContainerItem& item : items) {
        xmp += "<rdf:li rdf:parseType='Resource'><Container:Item Item:Mime='video/mp4' Item:Semantic='"
            + QByteArray(item.semantic) + "' Item:Length='" + QByteArray::number(item.length)
            + "' Item:Padding='" + QByteArray::number(item.padding) + "'/></rdf:li>";
    }
    return xmp + "</rdf:Seq></Container:Directory></rdf:Description></rdf:RDF></x:xmpmeta>";
}

// One MotionPhoto item of the given length with no padding, the common case.
QByteArray containerXmp(qint64 videoLength)
{
    return containerXmp({{"MotionPhoto", videoLength, 0}});
}

// The other metadata form, a MicroVideo flag plus an offset; the rows pass the video's size, so
// the offset counts back from the end of the file.
QByteArray microVideoXmp(qint64 offset)
{
    return "<x:xmpmeta xmlns:x='adobe:ns:meta/'>"
           "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
           "<rdf:Description xmlns:Cam='http://ns.google.com/photos/1.0/camera/'>"
           "<Cam:MicroVideo>1</Cam:MicroVideo><Cam:MicroVideoOffset>"
        + QByteArray::number(offset) + "</Cam:MicroVideoOffset></rdf:Description></rdf:RDF></x:xmpmeta>";
}

} // namespace

class TestMotionPhoto : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A data folder of its own: extracted videos go to its temporary folder.
        QVERIFY(m_data.isValid());
        // Set before any detection, so extracted videos land inside this folder and not in the
        // user's real data folder.
        qputenv("XDG_DATA_HOME", m_data.path().toUtf8());
    }

    void motionPhotos_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("hasVideo");
        const QByteArray jpeg = test::jpegBytes();
        // The directory gives the video's exact length, so the video is the file's last 40 bytes.
        QTest::newRow("container directory") << withXmp(jpeg, containerXmp(video.size())) + video << true;
        QTest::newRow("micro video offset") << withXmp(jpeg, microVideoXmp(video.size())) + video << true;
        QTest::newRow("plain jpeg") << jpeg << false;
        // The metadata promises 40 bytes but nothing is appended, so the end of the JPEG itself
        // must not be taken as a video.
        QTest::newRow("xmp without a video") << withXmp(jpeg, containerXmp(video.size())) << false;
        // A length of 1 << 30 counts back far past the start of the file.
        QTest::newRow("length past the start") << withXmp(jpeg, containerXmp(1 << 30)) + video << false;
        QTest::newRow("not an image") << QByteArray("hello") << false;
        // Both directories below add up to the video's own length.
        QTest::newRow("negative padding")
            << withXmp(jpeg, containerXmp({{"MotionPhoto", video.size(), -8}, {"Depth", 8, 0}})) + video
            << false;
        // With the video's 40 bytes, 40 + max + max + 2 wraps around to exactly 40, so only a
        // check that does not overflow rejects this row.
        constexpr qint64 largest = std::numeric_limits<qint64>::max();
        QTest::newRow("lengths that wrap around") << withXmp(jpeg,
                                                         containerXmp({{"MotionPhoto", video.size(), largest},
                                                             {"Depth", largest, 0}, {"Depth", 2, 0}}))
                + video << false;
        // An offset of the qint64 maximum reaches far before the start of the file.
        QTest::newRow("micro video offset past the start")
            << withXmp(jpeg, microVideoXmp(largest)) + video << false;
    }

    void motionPhotos()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, hasVideo);
        QTemporaryDir dir;
        // Every row writes its bytes to this same motion-photo style name in a fresh folder.
        const QString path = dir.filePath("PXL_0001.MP.jpg");
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
        out.close();

        const MotionDetection detection = awaitTask(MotionDetection::detect(path));
        // A single file is its own still, whether or not a video was found in it.
        QCOMPARE(detection.stillPath, path);
        QCOMPARE(!detection.videoPath.isEmpty(), hasVideo);
        if (hasVideo) {
            QFile extracted(detection.videoPath);
            QVERIFY(extracted.open(QIODevice::ReadOnly));
            QCOMPARE(extracted.readAll(), video);
            // Removes the extracted copy, so the check on the temporary folder in the last test
            // sees no leftovers from these rows.
            extracted.remove();
        }
    }

    void livePhotoBundle()
    {
        QTemporaryDir dir;
        const QString bundle = dir.filePath("IMG_0001.pvt");
        // Empty files are enough for the bundle: detection must pick the HEIC and the MOV, leaving
        // both plist files aside.
        QDir().mkpath(bundle);
        for (const char* name : {"IMG_0001.HEIC", "IMG_0001.MOV", "metadata.mov.plist", "Info.plist"}) {
            QFile file(QDir(bundle).filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const MotionDetection detection = awaitTask(MotionDetection::detect(bundle));
        QCOMPARE(detection.stillPath, QDir(bundle).filePath("IMG_0001.HEIC"));
        QCOMPARE(detection.videoPath, QDir(bundle).filePath("IMG_0001.MOV"));
    }

    // Only the stills are merged; the videos are not left in the temporary folder.
    void compositeOfMotionPhotosLeavesNoVideo()
    {
        QTemporaryDir dir;
        QStringList paths;
        for (const char* name : {"a.MP.jpg", "b.MP.jpg"}) {
            QFile out(dir.filePath(name));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(withXmp(test::jpegBytes(), containerXmp(video.size())) + video);
            paths << out.fileName();
        }
        const QString merged
            = awaitTask(PhotoPreparation::compositeImages(paths, dir.filePath("out"), nullptr));
        // The merge of the two stills comes out 16x32 pixels.
        QCOMPARE(QImage(merged).size(), QSize(16, 32));
        // Any video that detection wrote during compositing would show up as a file here.
        QCOMPARE(QDir(TemporaryDirectory::path()).entryList(QDir::Files), QStringList());
    }

private:
    // Data home for the whole test case, removed when the test object is destroyed.
    QTemporaryDir m_data;
};

QTEST_GUILESS_MAIN(TestMotionPhoto)
#include "tst_motion_photo.moc"
