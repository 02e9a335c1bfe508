/*
 * Tracks one gallery photo from download to display. load starts fetch, which takes the file from
 * the cache (or a local file as it is), reads the header, picks a PhotoDisplay mode and sets
 * Ready; any failure goes through fail and sets Failed. Each status change emits changed, after
 * which source chooses the address to draw. Destruction cancels the shared handle, withdrawing a
 * pending download.
 */
#include "screens/gallery/GalleryImage.h"

#include "core/errors/Checkpoint.h"
#include "core/errors/Detach.h"
#include "core/log/Logger.h"
#include "core/util/ImageDecoding.h"
#include "data/cache/CacheManager.h"
#include "data/cache/CachedImageProgress.h"
#include "data/cache/CachedImageProvider.h"
#include "data/http/CancelHandle.h"

#include <QPointer>

namespace tavlo {

GalleryImage::GalleryImage(
    CacheManager& cache, QUrl fullSizeUrl, QString previewUrl, int maxTextureSize, QObject* parent)
    : QObject(parent)
    , m_cache(cache)
    , m_fullSizeUrl(std::move(fullSizeUrl))
    , m_previewUrl(std::move(previewUrl))
    , m_maxTextureSize(maxTextureSize)
    , m_progress(new CachedImageProgress(cache, this))
    , m_withdrawal(std::make_shared<CancelHandle>())
{
    // Progress follows the full-size URL from construction, before load is ever called.
    m_progress->setSource(m_fullSizeUrl);
}

GalleryImage::~GalleryImage()
{
    m_withdrawal->cancel();
}

QUrl GalleryImage::source() const
{
    // There is no source until the header has been read; a local file is then used as it is,
    // whatever the mode.
    if (m_status != Status::Ready)
        return {};
    if (m_fullSizeUrl.isLocalFile())
        return m_fullSizeUrl;
    switch (m_display.mode) {
    case PhotoDisplay::Mode::Whole:
    case PhotoDisplay::Mode::Downscaled:
        // The full-size URL is percent-encoded so that its slashes and colons stay inside the
        // provider address's single path segment.
        return QUrl(QStringLiteral("image://%1/%2")
                        .arg(QLatin1String(CachedImageProvider::kFullSizeProviderId),
                            QString::fromLatin1(QUrl::toPercentEncoding(m_fullSizeUrl.toString()))));
    case PhotoDisplay::Mode::Animated:
    case PhotoDisplay::Mode::Tiled:
        break;
    }
    return QUrl::fromLocalFile(m_filePath);
}

void GalleryImage::load()
{
    // Repeated calls are ignored unless the last attempt failed; a retry first sets Failed back to
    // Loading so that the view shows progress again.
    if (m_started && m_status != Status::Failed)
        return;
    m_started = true;
    if (m_status == Status::Failed) {
        m_status = Status::Loading;
        emit changed();
    }
    detach(fetch(), this, [this](const Failure& failure) { fail(failure); });
}

QCoro::Task<> GalleryImage::fetch()
{
    // The object may be destroyed while a step is awaited, so each resumption checks this pointer
    // before touching members.
    QPointer<GalleryImage> self(this);
    // A photo not yet uploaded is its own file.
    const bool local = m_fullSizeUrl.isLocalFile();
    const auto download = [cache = &m_cache, url = m_fullSizeUrl, withdrawal = m_withdrawal] {
        return cache->getSingleFile(url, withdrawal);
    };
    Outcome<CachedFile> file
        = CachedFile {.url = m_fullSizeUrl, .path = m_fullSizeUrl.toLocalFile(), .validTill = {}};
    if (!local)
        file = co_await checkpointAsync(download);
    if (!self)
        co_return;
    if (!file) {
        fail(file.failure());
        co_return;
    }
    const std::optional<ImageInfo> info = co_await ImageDecoding::readFileImageInfo(file.value().path);
    if (!self)
        co_return;
    if (!info || info->width <= 0 || info->height <= 0) {
        fail(Failure::withMessage(
            Failure::Kind::Media, QString(), QStringLiteral("no image in %1").arg(file.value().path)));
        co_return;
    }
    m_filePath = file.value().path;
    m_size = QSize(info->width, info->height);
    m_display = PhotoDisplay::of(m_size, info->animated, m_maxTextureSize);
    m_cache.imageSizes().remember(m_fullSizeUrl, m_size);
    m_status = Status::Ready;
    emit changed();
}

void GalleryImage::fail(const Failure& failure)
{
    logger().error(QStringLiteral("gallery image load failed"), failure);
    m_status = Status::Failed;
    emit changed();
}

} // namespace tavlo
