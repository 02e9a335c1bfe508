/*
 * Connects the gallery cubit to the QML page. It tracks the current index, makes one GalleryImage
 * per index on demand and keeps it in m_images, mirrors the current item into the one-row status
 * model, and saves cached files. A new cubit state deletes all images and resets the index to the
 * state's initial one. Each currentChanged refreshes the status model, and save failures surface
 * as a snack bar.
 */
#include "screens/gallery/GalleryPageController.h"

#include "core/errors/Detach.h"
#include "core/l10n/AppTexts.h"
#include "core/log/Logger.h"
#include "core/util/MediaFiles.h"
#include "core/util/OriginalImageUrl.h"
#include "data/cache/CacheManager.h"
#include "screens/gallery/GalleryCubit.h"
#include "screens/gallery/GalleryImage.h"
#include "screens/gallery/GalleryStatusModel.h"
#include "screens/gallery/GalleryZoom.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QStyleHints>

#include <algorithm>

namespace tavlo {

namespace {

// The photo's own address at full size, or for a photo not yet uploaded its
// file; and the smaller one shown while the full size comes.
struct PhotoUrls {
    QUrl fullSize;
    QString preview;
};

// A local file path wins and has no preview. Otherwise the first of the large, image and thumb
// URLs is the preview, and its original-size form is the full size. No photo gives empty URLs.
PhotoUrls photoUrlsOf(const StatusListItem& item)
{
    const std::optional<StatusPhoto>& photo = item.status().photo;
    if (!photo)
        return {};
    if (photo->filePath)
        return {QUrl::fromLocalFile(*photo->filePath), QString()};
    const QString large
        = photo->largeUrl.value_or(photo->imageUrl.value_or(photo->thumbUrl.value_or(QString())));
    return {QUrl(originalImageUrl(large)), large};
}

} // namespace

GalleryPageController::GalleryPageController(GalleryCubit* gallery, Services services, QObject* parent)
    : QObject(parent)
    , m_gallery(gallery)
    , m_services(std::move(services))
    , m_currentIndex(gallery ? gallery->state().initialIndex : 0)
    , m_statusRows(new GalleryStatusModel(this))
{
    if (m_gallery) {
        // Any new state makes the index-keyed images stale, so all of them are deleted and imageAt
        // rebuilds them on demand.
        connect(m_gallery, &GalleryCubit::stateChanged, this, [this] {
            qDeleteAll(m_images);
            m_images.clear();
            m_currentIndex = m_gallery->state().initialIndex;
            emit itemsChanged();
            emit currentChanged();
        });
    }
    connect(this, &GalleryPageController::currentChanged, this, &GalleryPageController::showCurrentStatus);
    // Called once here so that the overlay shows the initial item before any index change.
    showCurrentStatus();
}

int GalleryPageController::doubleClickInterval()
{
    return QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

QAbstractItemModel* GalleryPageController::statusRows() const
{
    return m_statusRows;
}

void GalleryPageController::showCurrentStatus()
{
    if (m_currentIndex < 0 || m_currentIndex >= count())
        m_statusRows->show(std::nullopt);
    else
        m_statusRows->show(itemAt(m_currentIndex));
}

GalleryPageController::~GalleryPageController() = default;

int GalleryPageController::count() const
{
    return m_gallery ? m_gallery->state().count() : 0;
}

bool GalleryPageController::loading() const
{
    return m_gallery && m_gallery->state().lookup == GalleryState::Lookup::Loading;
}

QString GalleryPageController::emptyText() const
{
    if (!m_gallery)
        return {};
    switch (m_gallery->state().lookup) {
    case GalleryState::Lookup::NotFound:
        return AppTexts::errorNotFound();
    case GalleryState::Lookup::Failed:
        // A failed lookup shows its failure's message, falling back to the not-found text when no
        // failure was kept.
        return m_gallery->state().failure ? m_gallery->state().failure->message : AppTexts::errorNotFound();
    case GalleryState::Lookup::None:
    case GalleryState::Lookup::Loading:
        break;
    }
    return {};
}

void GalleryPageController::setCurrentIndex(int index)
{
    // Unchanged or out-of-range indexes are ignored, so currentChanged fires only on a real move.
    if (index == m_currentIndex || index < 0 || index >= count())
        return;
    m_currentIndex = index;
    emit currentChanged();
}

QString GalleryPageController::title() const
{
    return titleOf(m_currentIndex, count());
}

QString GalleryPageController::titleOf(int index, int count)
{
    if (count < 2)
        return {};
    // The index is zero-based, so index 1 of 3 reads "(2/3)".
    return QStringLiteral("(%1/%2)").arg(index + 1).arg(count);
}

void GalleryPageController::setOverlayShown(bool shown)
{
    if (shown == m_overlayShown)
        return;
    m_overlayShown = shown;
    emit overlayShownChanged();
}

void GalleryPageController::start()
{
    if (m_gallery)
        detach(m_gallery->lookUp(m_services.repository));
}

StatusListItem GalleryPageController::itemAt(int index) const
{
    if (index < 0 || index >= count())
        return {};
    return m_gallery->state().items.at(index).item;
}

GalleryImage* GalleryPageController::imageAt(int index)
{
    // Without an image cache no image is made, and QML gets null.
    if (index < 0 || index >= count() || !m_services.imageCache)
        return nullptr;
    if (GalleryImage* image = m_images.value(index))
        return image;
    const PhotoUrls urls = photoUrlsOf(itemAt(index));
    auto* image = new GalleryImage(
        *m_services.imageCache, urls.fullSize, urls.preview, m_services.maxTextureSize, this);
    // Kept by the page, however long QML holds on to it.
    QQmlEngine::setObjectOwnership(image, QQmlEngine::CppOwnership);
    // Cached per index, so each photo is fetched at most once until the state changes.
    m_images.insert(index, image);
    followImage(image);
    image->load();
    return image;
}

void GalleryPageController::followImage(GalleryImage* image)
{
    // Only a change of the image at the current index re-emits currentChanged, which refreshes
    // canSave and the overlay.
    connect(image, &GalleryImage::changed, this, [this, image] {
        if (m_images.value(m_currentIndex) == image)
            emit currentChanged();
    });
}

double GalleryPageController::maxScale(QSize photo, QSizeF viewport, double devicePixelRatio)
{
    return GalleryZoom::maxScale(photo, viewport, devicePixelRatio);
}

bool GalleryPageController::dragCloses(double dragDown, double viewHeight)
{
    // A sixth of the view, and never more than a thumb's easy reach.
    constexpr double kMostNeeded = 120;
    // For example, in a view 600 high a sixth is 100, which is below 120, so a drag of 100 closes;
    // in a view 1200 high a drag of 120 is enough.
    return dragDown > 0 && viewHeight > 0 && dragDown >= std::min(kMostNeeded, viewHeight / 6);
}

bool GalleryPageController::canSaveAt(int index) const
{
    // Only an image that has already been made and is Ready can be saved; an index never shown has
    // no image and gives false.
    const GalleryImage* image = m_images.value(index);
    return image && image->status() == GalleryImage::Status::Ready;
}

void GalleryPageController::save(int index)
{
    detach(saveNow(index), this, [this](const Failure& failure) {
        logger().error(QStringLiteral("gallery save error"), failure);
        emit snackBarShown(AppTexts::commonSaveFailed(), SnackBarContentType::Error);
    });
}

void GalleryPageController::saveIfReady(int index)
{
    if (canSaveAt(index))
        save(index);
}

QCoro::Task<bool> GalleryPageController::saveNow(int index)
{
    QPointer<GalleryPageController> self(this);
    // Only the cache is asked, never the network: a remote photo that is not yet cached leaves the
    // path empty, and the default failed result stands.
    const QUrl url = photoUrlsOf(itemAt(index)).fullSize;
    std::optional<QString> path;
    if (url.isLocalFile())
        path = url.toLocalFile();
    else if (m_services.imageCache && !url.isEmpty()) {
        if (const std::optional<CachedFile> file = m_services.imageCache->getFileFromCache(url))
            path = file->path;
    }
    SaveResult saved {false, QStringLiteral("getFileFromCache return null")};
    if (path)
        saved = co_await MediaFiles::saveMediaFile(*path, QFileInfo(url.path()).fileName());
    // If the controller went away during the write, the result is still returned, but no snack bar
    // is emitted.
    if (!self)
        co_return saved.success;
    if (saved.success) {
        logger().info(QStringLiteral("Save success"));
        emit snackBarShown(AppTexts::commonSavedToDownloads(), SnackBarContentType::Success);
    } else {
        logger().debug(QStringLiteral("Save error ") + saved.error);
        emit snackBarShown(AppTexts::commonSaveFailed(), SnackBarContentType::Error);
    }
    co_return saved.success;
}

} // namespace tavlo
