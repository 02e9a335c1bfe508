/*
 * Reads image size and frame count from encoded bytes or a file, and decodes whole files, each on
 * a worker thread through runOnWorker. The bytes and file readers share one QImageReader helper,
 * so both sources are judged the same way.
 */
#include "core/util/ImageDecoding.h"

#include "common/ImageFileDecoder.h"
#include "core/util/RunOnWorker.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <stdexcept>

namespace tavlo {

namespace {

std::optional<ImageInfo> imageInfoOf(QIODevice* device)
{
    QImageReader reader(device);
    if (!reader.canRead())
        return std::nullopt;
    const QSize size = reader.size();
    // A reader that cannot tell the size from the header yields nothing rather than a zero-sized
    // info.
    if (!size.isValid())
        return std::nullopt;
    // A single-frame GIF is a still image.
    return ImageInfo {size.width(), size.height(), reader.imageCount() > 1};
}

std::optional<ImageInfo> imageInfoOfBytes(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return imageInfoOf(&buffer);
}

std::optional<ImageInfo> imageInfoOfFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return imageInfoOf(&file);
}

} // namespace

QCoro::Task<std::optional<ImageInfo>> ImageDecoding::readImageInfo(QByteArray bytes)
{
    return runOnWorker(&imageInfoOfBytes, std::move(bytes));
}

QCoro::Task<std::optional<ImageInfo>> ImageDecoding::readFileImageInfo(QString path)
{
    return runOnWorker(&imageInfoOfFile, std::move(path));
}

QCoro::Task<QImage> ImageDecoding::getDecodedImage(QString path)
{
    QImage image = co_await runOnWorker(&ImageFileDecoder::decode, path, QSize());
    // A null image becomes an exception, so awaiting callers get a failure rather than an empty
    // picture.
    if (image.isNull())
        throw std::runtime_error(QStringLiteral("Cannot decode the image %1").arg(path).toStdString());
    co_return image;
}

} // namespace tavlo
