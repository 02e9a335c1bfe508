/*
 * Keeps the context's router and makes the sheet controller, parented here, over the request's
 * status with the context's filters, client and clock.
 */
#include "screens/filter/FilterSheetObject.h"

#include "common/TavloNames.h"

namespace tavlo {

FilterSheetObject::FilterSheetObject(const FilterSheetRequest& request, const PageContext& context)
    : m_router(context.router)
{
    // Without a router, profile links are built against the default service web host.
    m_controller = new FilterSheetController(StatusListItem(request.status),
        {.filters = context.filters,
            .repository = context.repository,
            .webHost
            = context.router ? context.router->webHost() : QString::fromLatin1(names::kServiceWebHost),
            .clock = context.clock},
        this);
}

FilterSheetObject::~FilterSheetObject() = default;

} // namespace tavlo
