/*
 * Builds what the conversation page binds to. It creates the other user's profile holder as a
 * child, takes the account's message holder from the page context, and gives both to a controller
 * that is also a child.
 */
#include "screens/messages/ConversationPageObject.h"

namespace tavlo {

// Member order puts the profile and messages before the controller, so the controller receives
// holders that already exist. A context without a messages factory leaves the messages null.
ConversationPageObject::ConversationPageObject(
    const ConversationPageRequest& request, const PageContext& context)
    : m_router(context.router)
    , m_pageKey(context.pageKey)
    , m_profile(new ProfileCubit(request.userId, context.repository, context.storage, request.profile, this))
    , m_messages(context.messages ? context.messages() : nullptr)
    , m_controller(new ConversationPageController({.messages = m_messages,
                                                      .profile = m_profile,
                                                      .userId = request.userId,
                                                      .self = context.account.profile,
                                                      .router = context.router},
          Clock::system(), this))
{
}

ConversationPageObject::~ConversationPageObject() = default;

} // namespace tavlo
