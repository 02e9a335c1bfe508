/*
 * Picks libheif or LibRaw for a file by its header and returns an upright QImage that owns its
 * pixels, or a null image on any failure. A HEIF file goes through openHeif, the pixel bound on
 * the header's size, then an interleaved RGBA decode. Any other file goes to LibRaw, which checks
 * both the sensor size and the output size against the same bound before unpacking. Each library
 * object is released by a unique_ptr deleter, so every early return frees what was made so far.
 */
#include "RawImageDecoder.h"

#include "common/ImageFileDecoder.h"

#include <QFile>

#include <libheif/heif.h>
#include <libraw.h>

#include <memory>

namespace tavlo {

namespace {

// Only heif_filetype_yes_supported counts as HEIF; a file that cannot be opened or that libheif
// does not accept goes to LibRaw instead.
bool looksLikeHeif(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(64);
    return heif_check_filetype(reinterpret_cast<const uint8_t*>(head.constData()), int(head.size()))
        == heif_filetype_yes_supported;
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
    // The context is made in the caller's holder because the returned handle refers into it.
    // decodeHeif declares context before handle, so the handle is released first.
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
    // The bound is checked on the header's dimensions, so an oversized image is refused before any
    // pixels are decoded.
    const HeifHandle handle = openHeif(path, context);
    if (!handle
        || ImageFileDecoder::exceedsPixelLimit(
            heif_image_handle_get_width(handle.get()), heif_image_handle_get_height(handle.get())))
        return {};
    heif_image* decoded = nullptr;
    // The default options apply the file's rotation and mirroring.
    if (heif_decode_image(handle.get(), &decoded, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, nullptr)
            .code
        != heif_error_Ok)
        return {};
    const std::unique_ptr<heif_image, HeifImageDeleter> image(decoded);
    // The stride can be larger than width * 4, so it is passed to QImage rather than derived from
    // the width.
    int stride = 0;
    const uint8_t* pixels = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    const int width = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int height = heif_image_get_height(image.get(), heif_channel_interleaved);
    if (!pixels || width <= 0 || height <= 0)
        return {};
    // Copy out: the plane belongs to the libheif image.
    return QImage(pixels, width, height, stride, QImage::Format_RGBA8888).copy();
}

QImage decodeRaw(const QString& path)
{
    // LibRaw's processor is large; keep it off the worker's stack.
    auto raw = std::make_unique<LibRaw>();
    // open_file reads the header, which fills imgdata.sizes for the checks below before unpack
    // reads any pixel data.
    if (raw->open_file(QFile::encodeName(path).constData()) != LIBRAW_SUCCESS)
        return {};
    const auto& sizes = raw->imgdata.sizes;
    // Both the sensor's full size and the output size are bounded, since either can be the larger
    // one.
    if (ImageFileDecoder::exceedsPixelLimit(sizes.raw_width, sizes.raw_height)
        || ImageFileDecoder::exceedsPixelLimit(sizes.width, sizes.height))
        return {};
    raw->imgdata.params.use_camera_wb = 1;
    // Asking for 8 bits per sample is what lets the bits == 8 check below pass.
    raw->imgdata.params.output_bps = 8;
    if (raw->unpack() != LIBRAW_SUCCESS || raw->dcraw_process() != LIBRAW_SUCCESS)
        return {};
    int error = LIBRAW_SUCCESS;
    // The processed bitmap already carries the camera's orientation.
    const std::unique_ptr<libraw_processed_image_t, void (*)(libraw_processed_image_t*)> bitmap(
        raw->dcraw_make_mem_image(&error), &LibRaw::dcraw_clear_mem);
    // Only a 3-colour, 8-bit bitmap matches Format_RGB888; any other kind of result is refused
    // rather than reinterpreted.
    if (!bitmap || error != LIBRAW_SUCCESS || bitmap->type != LIBRAW_IMAGE_BITMAP || bitmap->colors != 3
        || bitmap->bits != 8)
        return {};
    // Rows are tightly packed at width * 3 bytes, so a width of 4001 gives 12003 bytes per line
    // with no padding to 4 bytes. The copy is needed because dcraw_clear_mem frees the bitmap when
    // it goes out of scope.
    return QImage(
        bitmap->data, bitmap->width, bitmap->height, qsizetype(bitmap->width) * 3, QImage::Format_RGB888)
        .copy();
}

} // namespace

QImage RawImageDecoder::decode(const QString& path)
{
    // A file that looks like HEIF but fails to decode is not retried with LibRaw.
    return looksLikeHeif(path) ? decodeHeif(path) : decodeRaw(path);
}

} // namespace tavlo
