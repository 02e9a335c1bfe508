/*
 * Builds the gallery page's cubit from the request's items and status id, and its controller from
 * the context's services and the renderer's texture limit, both parented here.
 */
#include "screens/gallery/GalleryPageObject.h"

#include "shell/ui/image/MaxTextureSize.h"

namespace tavlo {

GalleryPageObject::GalleryPageObject(const GalleryPageRequest& request, const PageContext& context)
    : m_router(context.router)
    , m_pageKey(context.pageKey)
    , m_gallery(new GalleryCubit(itemsOf(request.items), request.statusId, this))
    , m_controller(new GalleryPageController(m_gallery,
          {.imageCache = context.imageCache,
              .repository = context.repository,
              .maxTextureSize = maxTextureSize()},
          this))
    , m_filters(context.filters)
{
}

GalleryPageObject::~GalleryPageObject() = default;

QList<GalleryItem> GalleryPageObject::itemsOf(const QVariant& extra)
{
    // A value of any other type, an empty one included, yields no items, which leaves lookUp to
    // find the status.
    if (extra.metaType() == QMetaType::fromType<QList<GalleryItem>>())
        return extra.value<QList<GalleryItem>>();
    return {};
}

} // namespace tavlo
