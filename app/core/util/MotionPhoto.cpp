#include "core/util/MotionPhoto.h"

#include <QDir>
#include <QFile>
#include <QUuid>
#include <QXmlStreamReader>

namespace tavlo {

namespace {

const QLatin1String cameraNamespace("http://ns.google.com/photos/1.0/camera/");
const QLatin1String itemNamespace("http://ns.google.com/photos/1.0/container/item/");
constexpr qint64 maxSegmentScan = 1 << 20;

// The main XMP packet of a JPEG file (APP1 with the Adobe XMP header), or
// nothing. Only the header segments before the image data are read.
QByteArray readJpegXmp(QFile& file)
{
    static const QByteArray xmpHeader("http://ns.adobe.com/xap/1.0/", 29);
    if (file.read(2) != QByteArray("\xFF\xD8", 2))
        return {};
    while (file.pos() < maxSegmentScan) {
        const QByteArray marker = file.read(2);
        if (marker.size() != 2 || quint8(marker[0]) != 0xFF)
            return {};
        const quint8 type = quint8(marker[1]);
        if (type == 0xDA || type == 0xD9)
            return {}; // image data or end: no more metadata
        if (type == 0x01 || (type >= 0xD0 && type <= 0xD7))
            continue; // markers without a payload
        const QByteArray lengthBytes = file.read(2);
        if (lengthBytes.size() != 2)
            return {};
        const int length = (quint8(lengthBytes[0]) << 8) | quint8(lengthBytes[1]);
        if (length < 2)
            return {};
        if (type == 0xE1) {
            const QByteArray payload = file.read(length - 2);
            if (payload.startsWith(xmpHeader))
                return payload.mid(xmpHeader.size());
        } else if (!file.seek(file.pos() + length - 2)) {
            return {};
        }
    }
    return {};
}

struct ContainerItem {
    QString semantic;
    qint64 length = 0;
    qint64 padding = 0;
};

struct MotionXmp {
    bool motionPhoto = false;
    bool microVideo = false;
    qint64 microVideoOffset = 0;
    QList<ContainerItem> items;
};

// XMP writes a property either as an attribute or as an element; both are
// read here, by namespace rather than by prefix.
MotionXmp parseXmp(const QByteArray& xmp)
{
    MotionXmp result;
    const auto setCameraProperty = [&result](QStringView name, QStringView value) {
        if (name == QLatin1String("MotionPhoto"))
            result.motionPhoto = value.trimmed() == QLatin1String("1");
        else if (name == QLatin1String("MicroVideo"))
            result.microVideo = value.trimmed() == QLatin1String("1");
        else if (name == QLatin1String("MicroVideoOffset"))
            result.microVideoOffset = value.trimmed().toLongLong();
    };
    QXmlStreamReader reader(xmp);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        ContainerItem item;
        bool isItem = false;
        for (const QXmlStreamAttribute& attribute : reader.attributes()) {
            if (attribute.namespaceUri() == cameraNamespace) {
                setCameraProperty(attribute.name(), attribute.value());
            } else if (attribute.namespaceUri() == itemNamespace) {
                isItem = true;
                if (attribute.name() == QLatin1String("Semantic"))
                    item.semantic = attribute.value().toString();
                else if (attribute.name() == QLatin1String("Length"))
                    item.length = attribute.value().toLongLong();
                else if (attribute.name() == QLatin1String("Padding"))
                    item.padding = attribute.value().toLongLong();
            }
        }
        if (isItem)
            result.items.append(item);
        if (reader.namespaceUri() == cameraNamespace) {
            const QString name = reader.name().toString();
            setCameraProperty(name, reader.readElementText(QXmlStreamReader::SkipChildElements));
        }
    }
    return result;
}

// Adds an untrusted length to the bytes counted from the end of the file;
// false when it is negative or reaches past the start.
bool addWithinFile(qint64& tail, qint64 length, qint64 fileSize)
{
    if (length < 0 || length > fileSize - tail)
        return false;
    tail += length;
    return true;
}

std::optional<MotionPhoto::VideoRange> videoRange(const MotionXmp& xmp, qint64 fileSize)
{
    if (xmp.motionPhoto) {
        // Items after the primary image are stored in order at the end of
        // the file, each followed by its padding except the last.
        for (qsizetype i = 1; i < xmp.items.size(); ++i) {
            if (xmp.items[i].semantic != QLatin1String("MotionPhoto") || xmp.items[i].length <= 0)
                continue;
            qint64 tail = 0;
            for (qsizetype j = i; j < xmp.items.size(); ++j) {
                if (!addWithinFile(tail, xmp.items[j].length, fileSize))
                    return std::nullopt;
                if (j + 1 < xmp.items.size() && !addWithinFile(tail, xmp.items[j].padding, fileSize))
                    return std::nullopt;
            }
            return MotionPhoto::VideoRange {fileSize - tail, xmp.items[i].length};
        }
    }
    if (xmp.microVideo && xmp.microVideoOffset > 0 && xmp.microVideoOffset <= fileSize)
        return MotionPhoto::VideoRange {fileSize - xmp.microVideoOffset, xmp.microVideoOffset};
    return std::nullopt;
}

// An MP4 (or QuickTime) file starts with its "ftyp" box.
bool startsWithFileTypeBox(QFile& file, qint64 offset)
{
    return file.seek(offset) && file.read(8).mid(4) == "ftyp";
}

} // namespace

std::optional<MotionPhoto::VideoRange> MotionPhoto::findVideo(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray xmp = readJpegXmp(file);
    if (xmp.isEmpty())
        return std::nullopt;
    const auto range = videoRange(parseXmp(xmp), file.size());
    // Distrust the XMP: the range must lie inside the file after the still.
    if (!range || range->offset <= 2 || range->length < 8 || range->length > file.size() - range->offset
        || !startsWithFileTypeBox(file, range->offset))
        return std::nullopt;
    return range;
}

QString MotionPhoto::extractVideo(const QString& path, const VideoRange& range, const QString& directory)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly) || !source.seek(range.offset))
        return {};
    QString target = QDir(directory).filePath(
        QStringLiteral("motion-%1.mp4").arg(QUuid::createUuid().toString(QUuid::WithoutBraces)));
    QFile output(target);
    if (!output.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
        return {};
    qint64 remaining = range.length;
    while (remaining > 0) {
        const QByteArray chunk = source.read(std::min<qint64>(remaining, 1 << 20));
        if (chunk.isEmpty() || output.write(chunk) != chunk.size()) {
            output.remove();
            return {};
        }
        remaining -= chunk.size();
    }
    return target;
}

} // namespace tavlo
