#include "shell/util/ImageFileDecoder.h"

#include <QFile>
#include <QImageReader>

#include <libheif/heif.h>
#include <libraw.h>

#include <memory>

namespace tavlo {

namespace {

// Qt refuses images above 128 MB by default; phone cameras reach 50
// megapixels (200 MB as 32-bit pixels).
constexpr int allocationLimitMegabytes = 512;

void raiseAllocationLimit()
{
    static const bool raised = [] {
        QImageReader::setAllocationLimit(std::max(QImageReader::allocationLimit(), allocationLimitMegabytes));
        return true;
    }();
    Q_UNUSED(raised);
}

// A tiny file may claim a huge picture: libheif and LibRaw allow gigabytes for
// it, and Qt checks its limit only against the size it decodes at, which for a
// scaled JPEG is an eighth of each side. So every header is held to the bound
// of Qt's readers before anything is decoded.
bool exceedsPixelLimit(qint64 width, qint64 height)
{
    constexpr qint64 maxPixels = qint64(allocationLimitMegabytes) * 1024 * 1024 / 4;
    return width * height > maxPixels;
}

QImage scaledTo(QImage image, QSize targetSize)
{
    if (image.isNull() || !targetSize.isValid() || image.size() == targetSize)
        return image;
    return image.scaled(targetSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool swapsAxes(QImageIOHandler::Transformations transformation)
{
    return transformation.testFlag(QImageIOHandler::TransformationRotate90);
}

// Qt's reader with the orientation applied; scaled while decoding when a
// target size is given.
QImage readWithQt(QImageReader& reader, QSize targetSize)
{
    if (const QSize claimed = reader.size(); exceedsPixelLimit(claimed.width(), claimed.height()))
        return {};
    reader.setAutoTransform(true);
    if (targetSize.isValid()) {
        // The reader scales before it turns the image upright.
        reader.setScaledSize(swapsAxes(reader.transformation()) ? targetSize.transposed() : targetSize);
    }
    return scaledTo(reader.read(), targetSize);
}

QSize sizeWithQt(QImageReader& reader)
{
    const QSize size = reader.size();
    return size.isValid() && swapsAxes(reader.transformation()) ? size.transposed() : size;
}

bool looksLikeHeif(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(64);
    return heif_check_filetype(reinterpret_cast<const uint8_t*>(head.constData()), int(head.size()))
        == heif_filetype_yes_supported;
}

// The format Qt would read the file as; empty when it cannot. Most camera
// RAW files are TIFF containers whose TIFF view is only a small preview,
// so for "tiff" LibRaw gets the first look.
QByteArray qtFormat(QImageReader& reader)
{
    return reader.canRead() ? reader.format() : QByteArray();
}

struct HeifContextDeleter {
    void operator()(heif_context* context) const { heif_context_free(context); }
};
struct HeifHandleDeleter {
    void operator()(heif_image_handle* handle) const { heif_image_handle_release(handle); }
};
struct HeifImageDeleter {
    void operator()(heif_image* image) const { heif_image_release(image); }
};
using HeifContext = std::unique_ptr<heif_context, HeifContextDeleter>;
using HeifHandle = std::unique_ptr<heif_image_handle, HeifHandleDeleter>;

// The primary image of a HEIF file, or nothing.
HeifHandle openHeif(const QString& path, HeifContext& context)
{
    context.reset(heif_context_alloc());
    if (!context)
        return {};
    if (heif_context_read_from_file(context.get(), QFile::encodeName(path).constData(), nullptr).code
        != heif_error_Ok)
        return {};
    heif_image_handle* handle = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &handle).code != heif_error_Ok)
        return {};
    return HeifHandle(handle);
}

QImage decodeHeif(const QString& path)
{
    HeifContext context;
    const HeifHandle handle = openHeif(path, context);
    if (!handle
        || exceedsPixelLimit(
            heif_image_handle_get_width(handle.get()), heif_image_handle_get_height(handle.get())))
        return {};
    heif_image* decoded = nullptr;
    // The default options apply the file's rotation and mirroring.
    if (heif_decode_image(handle.get(), &decoded, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, nullptr)
            .code
        != heif_error_Ok)
        return {};
    const std::unique_ptr<heif_image, HeifImageDeleter> image(decoded);
    int stride = 0;
    const uint8_t* pixels = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    const int width = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int height = heif_image_get_height(image.get(), heif_channel_interleaved);
    if (!pixels || width <= 0 || height <= 0)
        return {};
    // Copy out: the plane belongs to the libheif image.
    return QImage(pixels, width, height, stride, QImage::Format_RGBA8888).copy();
}

QSize heifSize(const QString& path)
{
    HeifContext context;
    const HeifHandle handle = openHeif(path, context);
    if (!handle)
        return {};
    return {heif_image_handle_get_width(handle.get()), heif_image_handle_get_height(handle.get())};
}

// LibRaw's processor is large; keep it off the worker's stack.
std::unique_ptr<LibRaw> openRaw(const QString& path)
{
    auto raw = std::make_unique<LibRaw>();
    if (raw->open_file(QFile::encodeName(path).constData()) != LIBRAW_SUCCESS)
        return {};
    return raw;
}

QImage decodeRaw(const QString& path)
{
    const auto raw = openRaw(path);
    if (!raw)
        return {};
    const auto& sizes = raw->imgdata.sizes;
    if (exceedsPixelLimit(sizes.raw_width, sizes.raw_height) || exceedsPixelLimit(sizes.width, sizes.height))
        return {};
    raw->imgdata.params.use_camera_wb = 1;
    raw->imgdata.params.output_bps = 8;
    if (raw->unpack() != LIBRAW_SUCCESS || raw->dcraw_process() != LIBRAW_SUCCESS)
        return {};
    int error = LIBRAW_SUCCESS;
    // The processed bitmap already carries the camera's orientation.
    const std::unique_ptr<libraw_processed_image_t, void (*)(libraw_processed_image_t*)> bitmap(
        raw->dcraw_make_mem_image(&error), &LibRaw::dcraw_clear_mem);
    if (!bitmap || error != LIBRAW_SUCCESS || bitmap->type != LIBRAW_IMAGE_BITMAP || bitmap->colors != 3
        || bitmap->bits != 8)
        return {};
    return QImage(
        bitmap->data, bitmap->width, bitmap->height, qsizetype(bitmap->width) * 3, QImage::Format_RGB888)
        .copy();
}

QSize rawSize(const QString& path)
{
    const auto raw = openRaw(path);
    if (!raw || raw->adjust_sizes_info_only() != LIBRAW_SUCCESS)
        return {};
    const auto& sizes = raw->imgdata.sizes;
    // Flip values 5 and 6 are quarter turns.
    const bool quarterTurn = sizes.flip == 5 || sizes.flip == 6;
    const QSize size(sizes.iwidth, sizes.iheight);
    return quarterTurn ? size.transposed() : size;
}

} // namespace

QImage ImageFileDecoder::decode(const QString& path, QSize targetSize)
{
    raiseAllocationLimit();
    if (looksLikeHeif(path)) {
        if (QImage image = decodeHeif(path); !image.isNull())
            return scaledTo(std::move(image), targetSize);
    }
    QImageReader reader(path);
    const QByteArray format = qtFormat(reader);
    if (!format.isEmpty() && format != "tiff")
        return readWithQt(reader, targetSize);
    if (QImage image = decodeRaw(path); !image.isNull())
        return scaledTo(std::move(image), targetSize);
    return format.isEmpty() ? QImage() : readWithQt(reader, targetSize);
}

QSize ImageFileDecoder::readSize(const QString& path)
{
    raiseAllocationLimit();
    if (looksLikeHeif(path)) {
        if (const QSize size = heifSize(path); size.isValid())
            return size;
    }
    QImageReader reader(path);
    const QByteArray format = qtFormat(reader);
    if (!format.isEmpty() && format != "tiff")
        return sizeWithQt(reader);
    if (const QSize size = rawSize(path); size.isValid())
        return size;
    return format.isEmpty() ? QSize() : sizeWithQt(reader);
}

} // namespace tavlo
