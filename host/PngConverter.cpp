#include "PngConverter.h"

#include <QColorSpace>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

#include <libheif/heif.h>
#include <libraw/libraw.h>

#include <memory>

namespace tavlo {

namespace {

bool looksLikeHeif(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(64);
    return heif_check_filetype(reinterpret_cast<const uint8_t*>(head.constData()), int(head.size()))
        == heif_filetype_yes_supported;
}

// libheif applies the rotation and mirroring stored in the file while decoding.
QImage readHeif(const QString& path)
{
    std::unique_ptr<heif_context, decltype(&heif_context_free)> context(
        heif_context_alloc(), &heif_context_free);
    if (heif_context_read_from_file(context.get(), QFile::encodeName(path).constData(), nullptr).code
        != heif_error_Ok)
        return {};
    heif_image_handle* rawHandle = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &rawHandle).code != heif_error_Ok)
        return {};
    std::unique_ptr<heif_image_handle, decltype(&heif_image_handle_release)> handle(
        rawHandle, &heif_image_handle_release);
    heif_image* rawImage = nullptr;
    if (heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, nullptr)
            .code
        != heif_error_Ok)
        return {};
    std::unique_ptr<heif_image, decltype(&heif_image_release)> image(rawImage, &heif_image_release);
    int stride = 0;
    const uint8_t* pixels = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    if (!pixels)
        return {};
    const int width = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int height = heif_image_get_height(image.get(), heif_channel_interleaved);
    return QImage(pixels, width, height, stride, QImage::Format_RGBA8888).copy();
}

// LibRaw turns the sensor data into an 8-bit sRGB bitmap with the camera's
// white balance, already flipped into the orientation the camera recorded.
QImage readRaw(const QString& path)
{
    // LibRaw's working state is too large for a worker thread's stack.
    auto raw = std::make_unique<LibRaw>();
    raw->imgdata.params.use_camera_wb = 1;
    raw->imgdata.params.output_bps = 8;
    raw->imgdata.params.output_color = 1;
    if (raw->open_file(QFile::encodeName(path).constData()) != LIBRAW_SUCCESS)
        return {};
    if (raw->unpack() != LIBRAW_SUCCESS || raw->dcraw_process() != LIBRAW_SUCCESS)
        return {};
    int error = LIBRAW_SUCCESS;
    std::unique_ptr<libraw_processed_image_t, decltype(&LibRaw::dcraw_clear_mem)> bitmap(
        raw->dcraw_make_mem_image(&error), &LibRaw::dcraw_clear_mem);
    if (!bitmap || error != LIBRAW_SUCCESS || bitmap->type != LIBRAW_IMAGE_BITMAP || bitmap->colors != 3
        || bitmap->bits != 8)
        return {};
    return QImage(
        bitmap->data, bitmap->width, bitmap->height, qsizetype(bitmap->width) * 3, QImage::Format_RGB888)
        .copy();
}

QImage readImage(const QString& path)
{
    if (looksLikeHeif(path)) {
        QImage image = readHeif(path);
        if (!image.isNull())
            return image;
    }
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QByteArray format = reader.canRead() ? reader.format() : QByteArray();
    // Most camera RAW files are TIFF containers whose TIFF view is only a small
    // preview, so LibRaw gets the first look at them.
    if (!format.isEmpty() && format != "tiff")
        return reader.read();
    QImage image = readRaw(path);
    if (!image.isNull())
        return image;
    return format.isEmpty() ? QImage() : reader.read();
}

bool writePng(QImage image, const QString& path)
{
    if (image.colorSpace().isValid() && image.colorSpace() != QColorSpace(QColorSpace::SRgb))
        image.convertToColorSpace(QColorSpace::SRgb);
    image.convertTo(QImage::Format_RGBA8888);
    image.setColorSpace(QColorSpace::SRgb);
    // Written beside the target and renamed over it, so a failure leaves nothing behind.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, "png");
    if (!writer.write(image))
        return false;
    return file.commit();
}

} // namespace

bool convertToPNG(const QString& inputPath, const QString& outputPath)
{
    const QImage image = readImage(inputPath);
    if (image.isNull())
        return false;
    return writePng(image, outputPath);
}

} // namespace tavlo
