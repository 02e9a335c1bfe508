// The image cache: a hit, and a 12-megapixel JPEG decoded by the image
// provider to a 600-pixel-wide texture on a worker thread.

#include "FakeService.h"
#include "data/cache/CacheManager.h"
#include "data/cache/CachedImageProvider.h"
#include "data/http/NetworkTransport.h"

#include <QBuffer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QQuickImageResponse>
#include <QQuickTextureFactory>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

using namespace tavlo;
using namespace std::chrono_literals;

namespace {

// A photo-like picture (gradients and noise), so the JPEG has real detail.
QByteArray photoJpeg(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    quint32 noise = 12345;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Steps a fixed recurrence from a fixed seed, so every run draws the same picture.
            noise = noise * 1664525u + 1013904223u;
            // The top 4 bits give grain from 0 to 15. The "& 0xff" below wraps each channel
            // instead of clamping it.
            const int grain = int(noise >> 28);
            line[x] = qRgb(
                (x * 255 / width + grain) & 0xff, (y * 255 / height + grain) & 0xff, (x + y + grain) & 0xff);
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

// Starts a local fake service that serves the JPEG at one path, then downloads it into a cache
// under a temporary folder. Construction returns only after the download has finished, so every
// timed run finds the file already cached.
struct CachedPhoto {
    QTemporaryDir dir;
    fake::FakeService service;
    NetworkTransport network;
    std::unique_ptr<CacheManager> cache;
    QUrl url;

    explicit CachedPhoto(const QByteArray& jpeg)
    {
        service.listen();
        service.setAnswer("GET", "/photos/large.jpg", fake::FakeAnswer::text(200, jpeg, "image/jpeg"));
        service.allowUnsigned("/photos/large.jpg");
        url = service.baseUrl().resolved(QUrl("/photos/large.jpg"));
        cache = std::make_unique<CacheManager>(
            CacheManager::Config {"me.orvane.tavlox", 7 * 24h, 100}, dir.path(), network);
        // Waits on a nested event loop until downloadFinished fires.
        QEventLoop loop;
        QObject::connect(cache.get(), &CacheManager::downloadFinished, &loop, &QEventLoop::quit);
        cache->downloadFile(url);
        loop.exec();
    }
};

void BM_CacheHit(benchmark::State& state)
{
    // A small picture keeps the setup cheap, since only the cache lookup is timed.
    CachedPhoto photo(photoJpeg(64, 64));
    for (auto _ : state)
        benchmark::DoNotOptimize(photo.cache->getFileFromCache(photo.url));
}
BENCHMARK(BM_CacheHit)->Unit(benchmark::kMicrosecond);

void BM_Provider12MegapixelTo600Wide(benchmark::State& state)
{
    CachedPhoto photo(photoJpeg(4000, 3000));
    CachedImageProvider provider(*photo.cache);
    // The provider's id is the percent-encoded URL.
    const QString id = QString::fromLatin1(QUrl::toPercentEncoding(photo.url.toString()));
    for (auto _ : state) {
        // A height of 0 leaves the height free, so only the 600-pixel width is asked for.
        std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(id, QSize(600, 0)));
        QEventLoop loop;
        QObject::connect(response.get(), &QQuickImageResponse::finished, &loop, &QEventLoop::quit);
        // Waits for finished, so the time of each run includes the decode on the worker thread.
        // The benchmark uses real time for this reason.
        loop.exec();
        std::unique_ptr<QQuickTextureFactory> texture(response->textureFactory());
        if (texture->image().width() != 600)
            state.SkipWithError("the picture was not decoded to 600 pixels wide");
    }
}
BENCHMARK(BM_Provider12MegapixelTo600Wide)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // Chosen before the application is made, so the benchmark needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
