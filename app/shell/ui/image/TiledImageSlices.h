#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QList>

namespace tavlo {

// A tall image cut into horizontal strips that a texture can hold.
struct TiledImageSlices {
    enum class Outcome { Ready, Undecodable, TooLarge };

    static constexpr int stripHeight = 4096;
    static constexpr qint64 pixelLimit = 50'000'000;

    Outcome outcome = Outcome::Undecodable;
    int width = 0;
    int height = 0;
    // Top to bottom, each stripHeight high but the last.
    QList<QImage> strips;

    // Decodes upright and slices; blocking, for a worker thread. An image
    // whose header announces more than pixelLimit pixels is refused before
    // any pixel is decoded.
    static TiledImageSlices slice(const QByteArray& bytes, int stripHeight = TiledImageSlices::stripHeight,
        qint64 pixelLimit = TiledImageSlices::pixelLimit);
    static TiledImageSlices slice(QIODevice& device, int stripHeight, qint64 pixelLimit);
    static TiledImageSlices sliceFile(const QString& path);
    // The strip heights of an image `height` high.
    static QList<int> stripHeights(int height, int stripHeight);
};

} // namespace tavlo
