/*
 * Builds what the messages tab binds to. The account's message holder comes from the page context,
 * and the tab's controller is a child of this object.
 */
#include "screens/messages/PrivateMsgPageObject.h"

namespace tavlo {

// The controller receives the same messages pointer as the property, or null when the context has
// no messages factory.
PrivateMsgPageObject::PrivateMsgPageObject(const MessagesPageRequest& request, const PageContext& context)
    : m_router(context.router)
    , m_pageKey(context.pageKey)
    , m_tabIndex(request.tabIndex)
    , m_messages(context.messages ? context.messages() : nullptr)
    , m_controller(new PrivateMsgPageController({.messages = m_messages,
                                                    .activity = context.activity,
                                                    .account = context.account,
                                                    .router = context.router,
                                                    .sounds = context.sounds},
          Clock::system(), this))
{
}

PrivateMsgPageObject::~PrivateMsgPageObject() = default;

} // namespace tavlo
