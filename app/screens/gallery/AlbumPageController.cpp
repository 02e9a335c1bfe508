/*
 * Connects the album page to its photo timeline. Rows come from a list model over the timeline,
 * and each method looks up an item by key among the statuses loaded so far. Paging and refreshing
 * call the timeline's load, and refresh clears the timeline first. open builds the photo's web
 * location, starts the hero flight from the tile and pushes that location with gallery items for
 * every loaded photo.
 */
#include "screens/gallery/AlbumPageController.h"

#include "logic/timeline/TimelineCubit.h"
#include "logic/timeline/TimelineListModel.h"
#include "screens/gallery/GalleryItem.h"
#include "shell/router/MainRouter.h"
#include "shell/router/PhotoHero.h"
#include "shell/router/WebPageLocation.h"

namespace tavlo {

namespace {

QList<StatusListItem> loadedItems(const TimelineCubit* photos)
{
    // A timeline that is gone or not loaded yet gives no items, so every lookup by key finds none.
    if (!photos || !photos->state().statusList)
        return {};
    return *photos->state().statusList;
}

std::optional<StatusListItem> itemWithKey(const TimelineCubit* photos, const QString& key)
{
    // Each lookup copies the loaded list and scans it from the start.
    for (const StatusListItem& item : loadedItems(photos)) {
        if (item.key() == key)
            return item;
    }
    return std::nullopt;
}

} // namespace

AlbumPageController::AlbumPageController(TimelineCubit* photos, MainRouter* router, QObject* parent)
    : QObject(parent)
    , m_photos(photos)
    , m_router(router)
    , m_rows(std::make_unique<TimelineListModel>(photos))
{
}

AlbumPageController::~AlbumPageController() = default;

void AlbumPageController::start()
{
    // Loads only the first time: a list already loaded, even an empty one, is kept as it is.
    if (m_photos && !m_photos->state().statusList)
        m_photos->load(false);
}

void AlbumPageController::loadMore()
{
    if (m_photos)
        m_photos->load(false);
}

void AlbumPageController::refresh()
{
    if (!m_photos)
        return;
    m_photos->clearTimeline();
    m_photos->load(false);
}

QString AlbumPageController::thumbnailUrl(const QString& key) const
{
    const std::optional<StatusListItem> item = itemWithKey(m_photos, key);
    if (!item || !item->status().photo)
        return {};
    const StatusPhoto& photo = *item->status().photo;
    // A local file comes before every url; after it come the large, normal and thumb urls in that
    // order, and otherwise empty.
    if (photo.filePath)
        return *photo.filePath;
    return photo.largeUrl.value_or(photo.imageUrl.value_or(photo.thumbUrl.value_or(QString())));
}

bool AlbumPageController::thumbnailIsLocal(const QString& key) const
{
    const std::optional<StatusListItem> item = itemWithKey(m_photos, key);
    return item && item->status().photo && item->status().photo->filePath;
}

QString AlbumPageController::photoLocation(const QString& key) const
{
    const std::optional<StatusListItem> item = itemWithKey(m_photos, key);
    // With no router there is no location, so open does nothing.
    if (!item || !m_router)
        return {};
    return webPageLocation(m_router->webHost(), {QStringLiteral("photo"), item->status().id});
}

void AlbumPageController::open(const QString& key, QQuickItem* tile)
{
    const QString location = photoLocation(key);
    // The push happens only once takeOff accepts; when it refuses, as with a photo already in
    // flight, nothing opens.
    if (location.isEmpty() || !m_router->photoHero()->takeOff(tile, key))
        return;
    m_router->push(location, QVariant::fromValue(galleryItemsOf(loadedItems(m_photos))));
}

} // namespace tavlo
