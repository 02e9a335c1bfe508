/*
 * Copies the router and activity pointers out of the page context into the properties
 * AccountPage.qml reads.
 */
#include "screens/accounts/AccountPageObject.h"

namespace tavlo {

AccountPageObject::AccountPageObject(const PageContext& context)
    : m_router(context.router)
    , m_activity(context.activity)
{
}

AccountPageObject::~AccountPageObject() = default;

} // namespace tavlo
