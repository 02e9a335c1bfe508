/*
 * Opens one video file with FFmpeg, picks its best video stream and decoder, and reads the
 * rotation, duration and shown size once, at construction. frameAt then serves frames by time from
 * two kept decoded frames: the newest at or before the last time asked, and one decoded past it.
 * Those two frames decide whether to decode forward or to seek. decodeNext feeds packets to the
 * decoder and, when planTimes has set a plan, discards non-reference frames that no planned time
 * shows, so the plan should be set before the calls it describes. convert scales each frame
 * through a cached swscale context to RGB888 and turns it upright.
 */
#include "trimmer/VideoFrameReader.h"

#include "trimmer/GifFailure.h"

#include <QTransform>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <vector>

namespace tavlo {

namespace {

// Without an index: beyond this gap ahead a seek is cheaper than decoding
// forward.
constexpr qint64 forwardDecodeLimitMs = 2500;

QString errorText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

// Lets a FramePtr release its frame through av_frame_free, which takes the pointer's address.
struct FrameDeleter {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
using FramePtr = std::unique_ptr<AVFrame, FrameDeleter>;

FramePtr newFrame()
{
    return FramePtr(av_frame_alloc());
}

// A stream without a start time counts from zero, so the millisecond times below are always
// relative to the stream's first timestamp.
qint64 startOf(const AVStream* stream)
{
    return stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
}

// Example: time base 1/90000, start 0, pts 180000 gives 2000 ms. A missing pts reads as 0.
qint64 streamMs(const AVStream* stream, qint64 pts)
{
    if (pts == AV_NOPTS_VALUE)
        return 0;
    return av_rescale_q(pts - startOf(stream), stream->time_base, AVRational {1, 1000});
}

// The picture scaled by the context into RGB888. swscale may write past the
// end of a line with its vector code: it gets lines aligned to 64 bytes and a
// spare one, then a copy.
QImage scaledRgb(SwsContext* scaler, const uint8_t* const source[], const int sourceStrides[],
    int sourceHeight, QSize size)
{
    // Rounds the row up to a multiple of 64 bytes: a width of 100 needs 300 bytes and gets 320.
    // The buffer holds one extra row, and copy() detaches the image from the vector, which dies on
    // return.
    const int stride = (size.width() * 3 + 63) & ~63;
    std::vector<uint8_t> pixels(size_t(stride) * (size.height() + 1));
    uint8_t* planes[4] = {pixels.data(), nullptr, nullptr, nullptr};
    int strides[4] = {stride, 0, 0, 0};
    sws_scale(scaler, source, sourceStrides, 0, sourceHeight, planes, strides);
    return QImage(pixels.data(), size.width(), size.height(), stride, QImage::Format_RGB888).copy();
}

// Collects the demuxer index's key-frame entries in ms, sorted so seekIsCheaper can binary search
// them. The list is empty for a stream without an index.
QList<qint64> indexedKeyFrames(AVStream* stream)
{
    QList<qint64> times;
    const int entries = avformat_index_get_entries_count(stream);
    for (int i = 0; i < entries; ++i) {
        const AVIndexEntry* entry = avformat_index_get_entry(stream, i);
        if (entry && (entry->flags & AVINDEX_KEYFRAME))
            times.append(streamMs(stream, entry->timestamp));
    }
    std::sort(times.begin(), times.end());
    return times;
}

} // namespace

// ~Private also runs when the reader's constructor throws partway, because d is built before any
// FFmpeg call, so every pointer here may still be at its initial value.
struct VideoFrameReader::Private {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    int stream = -1;
    VideoInfo info;
    QList<qint64> keyFrames;
    // Sorted by planTimes, and binary searched by isShown.
    QList<qint64> planned;
    AVRational timeBase {1, 1000};
    // timeBase and startPts let seek turn milliseconds back into stream ticks.
    qint64 startPts = 0;
    // The newest decoded frame at or before the last time asked, and one
    // decoded past it, kept for the next request.
    FramePtr shown;
    FramePtr ahead;
    // Set once av_read_frame fails and the null packet has been sent. From then on an EAGAIN ends
    // decoding instead of reading more. seek clears it.
    bool draining = false;

    ~Private()
    {
        sws_freeContext(scaler);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }

    qint64 frameMs(const AVFrame* frame) const
    {
        return streamMs(format->streams[stream], frame->best_effort_timestamp);
    }

    // Whether decoding forward from the frame at knownMs to timeMs costs more
    // than a seek: with an index, when a key frame lies between them.
    bool seekIsCheaper(qint64 knownMs, qint64 timeMs) const
    {
        // Without an index: with a known frame at 1000 and a request for 4000, the gap is 3000,
        // more than 2500, so a seek wins.
        if (keyFrames.isEmpty())
            return timeMs - knownMs > forwardDecodeLimitMs;
        // With key frames {0, 2000, 4000}, known 1500 and a request for 3000, the key frame at
        // 2000 lies in between, so seek. A request for 1900 decodes forward.
        const auto after = std::upper_bound(keyFrames.begin(), keyFrames.end(), knownMs);
        return after != keyFrames.end() && *after <= timeMs;
    }

    void seek(qint64 timeMs)
    {
        // AVSEEK_FLAG_BACKWARD lands on a key frame at or before the target. The flush and the
        // resets below drop every frame from the old position, so decodeNext starts fresh.
        const qint64 target = av_rescale_q(timeMs, AVRational {1, 1000}, timeBase) + startPts;
        av_seek_frame(format, stream, target, AVSEEK_FLAG_BACKWARD);
        avcodec_flush_buffers(codec);
        shown.reset();
        ahead.reset();
        draining = false;
    }

    // Whether the packet's frame is shown at one of the planned times: it
    // starts at or before such a time and the next frame after it. Other
    // frames that no frame refers to need not be decoded. (A frame shown
    // before its time, at the very start of the stream, is a key frame,
    // which is always decoded.)
    bool isShown(const AVPacket* packet) const
    {
        // Without a plan, or without the pts or duration to judge the packet, the frame is decoded
        // normally.
        if (planned.isEmpty() || packet->pts == AV_NOPTS_VALUE || packet->duration <= 0)
            return true;
        const AVStream* video = format->streams[stream];
        const qint64 begins = streamMs(video, packet->pts);
        const qint64 ends = streamMs(video, packet->pts + packet->duration);
        // With planned {1000, 1040}, a packet spanning 990 to 1030 holds 1000 and is shown. A
        // packet spanning 1045 to 1080 holds neither time, so it may be skipped if no frame refers
        // to it.
        const auto time = std::lower_bound(planned.begin(), planned.end(), begins);
        return time != planned.end() && *time < ends;
    }

    // The next decoded frame, or nothing at the end of the stream.
    FramePtr decodeNext()
    {
        // Tries to receive a frame first. EAGAIN means the decoder wants input, so one packet is
        // read and sent, and the loop tries again. Packets of other streams are only released.
        FramePtr frame = newFrame();
        while (true) {
            const int received = avcodec_receive_frame(codec, frame.get());
            if (received == 0)
                return frame;
            if (received == AVERROR_EOF)
                return nullptr;
            if (received != AVERROR(EAGAIN))
                throw GifFailure(QStringLiteral("decoding failed: ") + errorText(received));
            if (draining)
                return nullptr;
            const int read = av_read_frame(format, packet);
            if (read < 0) {
                draining = true;
                // A null packet asks the decoder to hand out the frames it still holds. Once those
                // run out it reports AVERROR_EOF.
                avcodec_send_packet(codec, nullptr);
                continue;
            }
            if (packet->stream_index == stream) {
                // Chosen per packet before sending: AVDISCARD_NONREF drops the frame only if no
                // other frame refers to it.
                codec->skip_frame = isShown(packet) ? AVDISCARD_DEFAULT : AVDISCARD_NONREF;
                avcodec_send_packet(codec, packet);
            }
            av_packet_unref(packet);
        }
    }

    // Example: 1440x1080 with aspect 4/3 is shown as 1920x1080. Turned 90 degrees, that is
    // 1080x1920, which fits bounds (540, 0) as 540x960. The frame is scaled to 960x540, then
    // rotated to 540x960.
    QImage convert(const AVFrame* frame, QSize bounds)
    {
        // Shown size before rotation, with the pixel aspect ratio applied.
        const AVRational sar
            = frame->sample_aspect_ratio.num > 0 ? frame->sample_aspect_ratio : AVRational {1, 1};
        const double shownWidth = frame->width * av_q2d(sar);
        const double shownHeight = frame->height;
        const bool turned = info.rotationDegrees % 180 != 0;
        const QSize upright
            = fitWithin(turned ? QSizeF(shownHeight, shownWidth) : QSizeF(shownWidth, shownHeight), bounds);
        const int width = turned ? upright.height() : upright.width();
        const int height = turned ? upright.width() : upright.height();

        // The cached context is reused while the source and target parameters stay the same
        // between frames.
        scaler = sws_getCachedContext(scaler, frame->width, frame->height, AVPixelFormat(frame->format),
            width, height, AV_PIX_FMT_RGB24, SWS_AREA, nullptr, nullptr, nullptr);
        if (!scaler)
            throw GifFailure(QStringLiteral("no scaler for this frame"));
        QImage image = scaledRgb(scaler, frame->data, frame->linesize, frame->height, QSize(width, height));
        if (info.rotationDegrees != 0)
            image = image.transformed(QTransform().rotate(info.rotationDegrees));
        return image;
    }
};

// Each failing step throws GifFailure. The decoder's thread count is kept at least 1.
VideoFrameReader::VideoFrameReader(const QString& path, int decodeThreads)
    : d(std::make_unique<Private>())
{
    const QByteArray file = path.toUtf8();
    if (const int opened = avformat_open_input(&d->format, file.constData(), nullptr, nullptr); opened < 0)
        throw GifFailure(QStringLiteral("cannot open the video: ") + errorText(opened));
    if (const int found = avformat_find_stream_info(d->format, nullptr); found < 0)
        throw GifFailure(QStringLiteral("cannot read the video's streams: ") + errorText(found));
    const AVCodec* decoder = nullptr;
    d->stream = av_find_best_stream(d->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (d->stream < 0 || !decoder)
        throw GifFailure(QStringLiteral("the file has no video stream it can decode"));
    AVStream* stream = d->format->streams[d->stream];
    d->codec = avcodec_alloc_context3(decoder);
    avcodec_parameters_to_context(d->codec, stream->codecpar);
    d->codec->thread_count = std::max(1, decodeThreads);
    if (const int opened = avcodec_open2(d->codec, decoder, nullptr); opened < 0)
        throw GifFailure(QStringLiteral("cannot open the decoder: ") + errorText(opened));
    d->packet = av_packet_alloc();
    d->timeBase = stream->time_base;
    d->startPts = startOf(stream);
    d->keyFrames = indexedKeyFrames(stream);

    if (const uint8_t* matrix = av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr)) {
        // The matrix turns counter-clockwise; images turn clockwise.
        const double degrees = -av_display_rotation_get(reinterpret_cast<const int32_t*>(matrix));
        // The angle is rounded to a quarter turn and kept within 0 to 359. A matrix reading 90
        // gives -90, then -90 % 360 + 360 = 270.
        d->info.rotationDegrees = ((int(std::lround(degrees / 90.0)) * 90) % 360 + 360) % 360;
    }
    // Stream duration in its own ticks comes first. Otherwise the container duration, in
    // AV_TIME_BASE units, is divided down to ms.
    if (stream->duration != AV_NOPTS_VALUE)
        d->info.durationMs = av_rescale_q(stream->duration, stream->time_base, AVRational {1, 1000});
    else if (d->format->duration != AV_NOPTS_VALUE)
        d->info.durationMs = d->format->duration / (AV_TIME_BASE / 1000);
    const AVRational sar = av_guess_sample_aspect_ratio(d->format, stream, nullptr);
    const double width = stream->codecpar->width * (sar.num > 0 ? av_q2d(sar) : 1.0);
    const int shownWidth = int(std::lround(width));
    const int shownHeight = stream->codecpar->height;
    // The pixel-aspect-scaled size, with its sides swapped for a quarter turn.
    d->info.displaySize = d->info.rotationDegrees % 180 == 0 ? QSize(shownWidth, shownHeight)
                                                             : QSize(shownHeight, shownWidth);
}

VideoFrameReader::~VideoFrameReader() = default;

const VideoInfo& VideoFrameReader::info() const
{
    return d->info;
}

void VideoFrameReader::planTimes(QList<qint64> times)
{
    std::sort(times.begin(), times.end());
    d->planned = std::move(times);
}

// Seeks when the time lies before the kept shown frame, when seekIsCheaper says so, or when
// nothing has been decoded yet. Otherwise it decodes forward from the kept frames.
QImage VideoFrameReader::frameAt(qint64 timeMs, QSize bounds)
{
    const AVFrame* last = d->shown ? d->shown.get() : d->ahead.get();
    const qint64 known = last ? d->frameMs(last) : -1;
    const bool behind = d->shown && known > timeMs;
    const bool farAhead = last && d->seekIsCheaper(known, timeMs);
    if (behind || farAhead || !last)
        d->seek(timeMs);

    // Moves ahead into shown while it is at or before the time. Stops on the first frame past it,
    // which stays kept as ahead, or at the end of the stream. With frames at 0, 40 and 80, asking
    // 50 leaves shown at 40 and ahead at 80.
    while (true) {
        if (!d->ahead) {
            d->ahead = d->decodeNext();
            if (!d->ahead)
                break;
        }
        if (d->frameMs(d->ahead.get()) > timeMs)
            break;
        d->shown = std::move(d->ahead);
    }
    // When no frame lies at or before the time, the first frame past it is used.
    const AVFrame* frame = d->shown ? d->shown.get() : d->ahead.get();
    if (!frame)
        throw GifFailure(QStringLiteral("no frame decodes at this time"));
    return d->convert(frame, bounds);
}

// Opens only the container and returns an empty list on failure, without throwing.
QList<qint64> VideoFrameReader::keyFrameTimes(const QString& path)
{
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.toUtf8().constData(), nullptr, nullptr) < 0)
        return {};
    QList<qint64> times;
    // The container's header lists the streams and the index; nothing needs
    // decoding.
    const int stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (stream >= 0)
        times = indexedKeyFrames(format->streams[stream]);
    avformat_close_input(&format);
    return times;
}

VideoInfo VideoFrameReader::probe(const QString& path)
{
    // Builds a full reader, so it throws in the same cases as the constructor.
    return VideoFrameReader(path).info();
}

// Converts to RGB888 when needed and uses a fresh scaler for each call, freed before returning.
QImage VideoFrameReader::scaledDown(const QImage& frame, QSize size)
{
    const QImage rgb
        = frame.format() == QImage::Format_RGB888 ? frame : frame.convertToFormat(QImage::Format_RGB888);
    SwsContext* scaler = sws_getContext(rgb.width(), rgb.height(), AV_PIX_FMT_RGB24, size.width(),
        size.height(), AV_PIX_FMT_RGB24, SWS_AREA, nullptr, nullptr, nullptr);
    if (!scaler)
        throw GifFailure(QStringLiteral("no scaler for this frame"));
    const uint8_t* planes[4] = {rgb.constBits(), nullptr, nullptr, nullptr};
    const int strides[4] = {int(rgb.bytesPerLine()), 0, 0, 0};
    QImage scaled = scaledRgb(scaler, planes, strides, rgb.height(), size);
    sws_freeContext(scaler);
    return scaled;
}

// The scale starts at 1, so nothing is upscaled, and a bound of 0 or less leaves that side free.
// Example: 1920x1080 in (600, 0) scales by 0.3125 to 600x338, since 337.5 rounds up. Each side is
// at least 1.
QSize VideoFrameReader::fitWithin(QSizeF size, QSize bounds)
{
    double scale = 1.0;
    if (bounds.width() > 0)
        scale = std::min(scale, bounds.width() / size.width());
    if (bounds.height() > 0)
        scale = std::min(scale, bounds.height() / size.height());
    return {std::max(1, int(std::lround(size.width() * scale))),
        std::max(1, int(std::lround(size.height() * scale)))};
}

} // namespace tavlo
