#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace tavlo {

struct GifEncodeRequest {
    QList<QImage> frames;
    QList<qint64> timestamps;
    int fps = 10;
    int colorCount = 256;
    int samplingFactor = 30;
    // 100: no lossy colour merging.
    int quality = 100;
};

struct GifEncodeResult {
    // Empty when nothing could be encoded.
    QByteArray bytes;
    qint64 decodeMs = 0;
    qint64 paletteMs = 0;
    qint64 lossyMs = 0;
    qint64 encodeMs = 0;
};

// One palette learnt from frame 0 and every second frame after it, each
// frame dithered onto it, the whole written as one GIF. Blocking; run it on
// a worker.
GifEncodeResult encodeGifGlobalPalette(const GifEncodeRequest& request);

// The size of each frame written alone as a one-frame GIF, on a palette
// learnt from all of them. Blocking; run it on a worker.
QList<qint64> probePerFrameSizes(const GifEncodeRequest& request);

} // namespace tavlo
