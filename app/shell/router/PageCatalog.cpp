/*
 * Looks up registered pages by their request's variant index, with one optional slot per
 * alternative.
 */
#include "shell/router/PageCatalog.h"

namespace tavlo {

const PageRegistration* PageCatalog::find(const PageRequest& request) const
{
    // Only the request's alternative matters here; its field values are ignored.
    const std::optional<PageRegistration>& page = m_pages.at(request.index());
    return page ? &*page : nullptr;
}

QList<const PageRegistration*> PageCatalog::registrations() const
{
    QList<const PageRegistration*> pages;
    for (const std::optional<PageRegistration>& page : m_pages) {
        if (page)
            pages.append(&*page);
    }
    return pages;
}

} // namespace tavlo
