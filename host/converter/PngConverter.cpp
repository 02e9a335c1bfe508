#include "PngConverter.h"

#include "RawImageDecoder.h"

#include "common/ImageFileDecoder.h"

#include <QColorSpace>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>

#include <png.h>
#include <zlib.h>

#include <memory>

namespace tavlo {

namespace {

void writeToDevice(png_structp png, png_bytep data, png_size_t length)
{
    auto* device = static_cast<QIODevice*>(png_get_io_ptr(png));
    if (device->write(reinterpret_cast<const char*>(data), qint64(length)) != qint64(length))
        png_error(png, "write failed");
}

void flushNothing(png_structp)
{
}

// The PNG is an intermediate that the library reads back at once, so it is
// written for speed: the "sub" filter and zlib's fastest level with run-length
// matching are several times faster than Qt's writer (every filter, zlib's
// default level) for a file about as small. libpng reports errors by
// longjmp, so no object with a destructor lives in this function.
bool encodeRows(png_structp png, png_infop info, const QImage& image)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_IHDR(png, info, png_uint_32(image.width()), png_uint_32(image.height()), 8,
        PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_compression_level(png, Z_BEST_SPEED);
    png_set_compression_strategy(png, Z_RLE);
    png_write_info(png, info);
    for (int y = 0; y < image.height(); ++y)
        png_write_row(png, image.constScanLine(y));
    png_write_end(png, nullptr);
    return true;
}

struct PngWriteDeleter {
    png_infop info = nullptr;
    void operator()(png_structp png) { png_destroy_write_struct(&png, &info); }
};

bool writePng(QImage image, const QString& path)
{
    if (image.colorSpace().isValid() && image.colorSpace() != QColorSpace(QColorSpace::SRgb))
        image.convertToColorSpace(QColorSpace::SRgb);
    image.convertTo(QImage::Format_RGBA8888);
    // Written beside the target and renamed over it, so a failure leaves nothing behind.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    std::unique_ptr<png_struct, PngWriteDeleter> png(
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr));
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png.get());
    png.get_deleter().info = info;
    if (!info)
        return false;
    png_set_write_fn(png.get(), &file, writeToDevice, flushNothing);
    return encodeRows(png.get(), info, image) && file.commit();
}

// Most camera RAW files are TIFF containers whose TIFF view is only a small
// preview, so for "tiff" LibRaw gets the first look; HEIF is no Qt format here.
QImage decodeAny(const QString& path)
{
    ImageFileDecoder::raiseAllocationLimit();
    QImageReader probe(path);
    const QByteArray format = probe.canRead() ? probe.format() : QByteArray();
    if (!format.isEmpty() && format != "tiff")
        return ImageFileDecoder::decode(path);
    if (QImage image = RawImageDecoder::decode(path); !image.isNull())
        return image;
    return format.isEmpty() ? QImage() : ImageFileDecoder::decode(path);
}

} // namespace

bool convertToPNG(const QString& inputPath, const QString& outputPath)
{
    const QImage image = decodeAny(inputPath);
    if (image.isNull())
        return false;
    return writePng(image, outputPath);
}

} // namespace tavlo

// The entry point the host resolves when it loads this library.
extern "C" Q_DECL_EXPORT bool tavloConvertToPNG(const QString& inputPath, const QString& outputPath)
{
    return tavlo::convertToPNG(inputPath, outputPath);
}
