/*
 * Encodes indexed frames into an in-memory GIF through giflib, turning each giflib error into a
 * GifFailure that names the step. The constructor opens the encoder on a byte buffer and writes
 * the screen with the 256-colour global palette, followed by the loop extension. addFrame then
 * writes a delay block and one full image per frame, and finish closes the encoder and hands over
 * the buffer. Private owns the open encoder and closes it if the writer is destroyed before
 * finish.
 */
#include "trimmer/GifWriter.h"

#include "trimmer/GifFailure.h"

#include <gif_lib.h>

namespace tavlo {

namespace {

int appendTo(GifFileType* gif, const GifByteType* bytes, int length)
{
    // This is giflib's output callback, and UserData is the byte buffer given to EGifOpen.
    // Answering the full length reports every byte as written.
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
    return length;
}

void check(int result, GifFileType* gif, const char* step)
{
    if (result == GIF_ERROR)
        throw GifFailure(QStringLiteral("GIF writing failed at %1: %2")
                             .arg(QLatin1String(step), QString::fromUtf8(GifErrorString(gif->Error))));
}

} // namespace

struct GifWriter::Private {
    QByteArray bytes;
    GifFileType* gif = nullptr;
    int width = 0;
    int height = 0;

    ~Private()
    {
        // gif is null after finish, so a finished file is not closed a second time.
        if (gif)
            EGifCloseFile(gif, nullptr);
    }
};

GifWriter::GifWriter(int width, int height, const std::array<uint8_t, 256 * 3>& palette)
    : d(std::make_unique<Private>())
{
    d->width = width;
    d->height = height;
    int error = 0;
    // Private is held on the heap and the writer cannot be copied, so the buffer address handed to
    // giflib stays fixed for the writer's life.
    d->gif = EGifOpen(&d->bytes, appendTo, &error);
    if (!d->gif)
        throw GifFailure(
            QStringLiteral("GIF writing failed to begin: ") + QString::fromUtf8(GifErrorString(error)));
    // Marks the file as GIF89a, the version that carries the graphics control and application
    // extensions written below.
    EGifSetGifVersion(d->gif, true);
    GifColorType colours[256];
    for (int i = 0; i < 256; ++i)
        colours[i] = {palette[i * 3], palette[i * 3 + 1], palette[i * 3 + 2]};
    ColorMapObject* map = GifMakeMapObject(256, colours);
    // Colour resolution is 8 bits and the background index is 0; the palette becomes the global
    // colour table.
    const int described = EGifPutScreenDesc(d->gif, width, height, 8, 0, map);
    // The map is freed before the result is checked, so it is not leaked when check throws.
    GifFreeMapObject(map);
    check(described, d->gif, "the screen");

    static const GifByteType application[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    static const GifByteType loopForever[] = {1, 0, 0};
    // The loop extension has to come before the first image, so it is written here, ahead of any
    // addFrame.
    check(EGifPutExtensionLeader(d->gif, APPLICATION_EXT_FUNC_CODE), d->gif, "the loop");
    check(EGifPutExtensionBlock(d->gif, sizeof application, application), d->gif, "the loop");
    check(EGifPutExtensionBlock(d->gif, sizeof loopForever, loopForever), d->gif, "the loop");
    check(EGifPutExtensionTrailer(d->gif), d->gif, "the loop");
}

GifWriter::~GifWriter() = default;

void GifWriter::addFrame(const IndexedFrame& frame, int delay)
{
    if (frame.width != d->width || frame.height != d->height)
        throw GifFailure(QStringLiteral("a frame of another size than the GIF"));
    // With no transparency and an unspecified disposal, each full-size frame simply replaces the
    // one before.
    GraphicsControlBlock control {};
    control.DisposalMode = DISPOSAL_UNSPECIFIED;
    control.UserInputFlag = false;
    control.DelayTime = delay;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const size_t length = EGifGCBToExtension(&control, extension);
    check(EGifPutExtension(d->gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension), d->gif, "a delay");
    // Each image covers the whole screen from the origin, is not interlaced and has no local
    // colour table, so the global palette applies.
    check(EGifPutImageDesc(d->gif, 0, 0, frame.width, frame.height, false, nullptr), d->gif, "a frame");
    for (int y = 0; y < frame.height; ++y) {
        // giflib takes a non-const row pointer; row y starts at y × width in the row-by-row
        // indices.
        auto* row = const_cast<GifPixelType*>(frame.indices.data() + size_t(y) * frame.width);
        check(EGifPutLine(d->gif, row, frame.width), d->gif, "a row");
    }
}

QByteArray GifWriter::finish()
{
    int error = 0;
    // The handle is cleared before closing, so the destructor does not close it again, whether
    // closing succeeds or throws.
    GifFileType* gif = std::exchange(d->gif, nullptr);
    if (EGifCloseFile(gif, &error) == GIF_ERROR)
        throw GifFailure(
            QStringLiteral("GIF writing failed to end: ") + QString::fromUtf8(GifErrorString(error)));
    // Moves the buffer out; the writer has nothing further to hand over.
    return std::move(d->bytes);
}

} // namespace tavlo
