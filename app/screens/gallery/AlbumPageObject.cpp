/*
 * Builds the album page's objects from the request and the page context: a photo timeline holder
 * for the requested user and a controller over it, both parented here.
 */
#include "screens/gallery/AlbumPageObject.h"

#include "shell/router/TimelineHolders.h"

namespace tavlo {

AlbumPageObject::AlbumPageObject(const AlbumPageRequest& request, const PageContext& context)
    : m_router(context.router)
    , m_pageKey(context.pageKey)
    , m_photos(makeTimelineHolder(photoTimelineSpec(request.userId), context, this))
    , m_controller(new AlbumPageController(m_photos, context.router, this))
{
}

AlbumPageObject::~AlbumPageObject() = default;

} // namespace tavlo
