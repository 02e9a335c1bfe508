/*
 * Builds the objects the compose page works with from a page request and the page context. A
 * ComposeCubit holds the draft's state and is owned by this object. A ComposeController acts on
 * that cubit with the context's router, activity, preferences, events and host. The account to
 * post as is worked out by postingAccount for both of them.
 */
#include "screens/compose/ComposePageObject.h"

#include "data/store/AppDirectories.h"

namespace tavlo {
namespace {

// The account the card posts as: the one the request names when it is
// stored, else the page's.
UserAccount postingAccount(const ComposePageRequest& request, const PageContext& context)
{
    // A named account is looked up only when it differs from the page's account and a lookup is
    // given. An id the lookup cannot resolve falls back to the page's account, e.g. request "b",
    // page "a", lookup returns nothing, so the result is "a".
    if (!request.accountId.isEmpty() && request.accountId != context.account.uniqueId
        && context.accountWithId) {
        if (std::optional<UserAccount> named = context.accountWithId(request.accountId))
            return *named;
    }
    return context.account;
}

} // namespace

// m_compose is declared before m_controller, so it is built first and *m_compose is ready when the
// controller takes it. Without an account activity, the controller gets no on-screen profiles and
// uses AppDirectories::draftImages() for its images.
ComposePageObject::ComposePageObject(const ComposePageRequest& request, const PageContext& context)
    : m_router(context.router)
    , m_compose(new ComposeCubit(request.draft, request.fullRepostText, request.replyTo, request.text,
          request.media, request.repostTarget, postingAccount(request, context), this))
    , m_controller(new ComposeController(*m_compose,
          {.router = context.router,
              .pageKey = context.pageKey,
              .activity = context.activity,
              .onScreenProfiles = context.activity ? &context.activity->onScreenUserProfiles() : nullptr,
              .host = context.host,
              .preferences = context.preferences,
              .events = context.events,
              .currentAccount = postingAccount(request, context),
              .accountWithId = context.accountWithId,
              .draftImagesFolder
              = context.activity ? context.activity->draftImagesFolder() : AppDirectories::draftImages(),
              .positionSource = &PositionLookup::defaultSource,
              .clock = &Clock::system()},
          this))
    , m_activity(context.activity)
{
}

ComposePageObject::~ComposePageObject() = default;

} // namespace tavlo
