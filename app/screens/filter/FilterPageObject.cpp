/*
 * Keeps the context's router and makes the page controller, parented here, over the context's
 * filters and clock.
 */
#include "screens/filter/FilterPageObject.h"

namespace tavlo {

FilterPageObject::FilterPageObject(const PageContext& context)
    : m_router(context.router)
    , m_controller(new FilterPageController(context.filters, context.clock, this))
{
}

FilterPageObject::~FilterPageObject() = default;

} // namespace tavlo
