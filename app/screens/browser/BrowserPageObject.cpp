/*
 * Builds the browser page's object: it keeps the context's router and creates a BrowserController
 * with this object as its parent.
 */
#include "screens/browser/BrowserPageObject.h"

namespace tavlo {

BrowserPageObject::BrowserPageObject(
    const BrowserPageRequest& request, const PageContext& context, ExternalApps& apps)
    : m_router(context.router)
    , m_browser(new BrowserController(request, apps, this))
{
}

} // namespace tavlo
