/*
 * Drives the messages tab through the account's message holder. It watches that holder's state to
 * catch the end of each thread load, shows any failure that FailureNotice asks to be shown, and
 * rechecks the unread counters after a load succeeds. Refresh has its own refreshing flag and
 * always ends with refreshFinished.
 */
#include "screens/messages/PrivateMsgPageController.h"

#include "core/errors/Detach.h"
#include "core/l10n/AppTexts.h"
#include "logic/activity/AccountActivityCubit.h"
#include "shell/router/MainRouter.h"
#include "shell/router/WebPageLocation.h"
#include "shell/sound/SoundService.h"

#include <algorithm>

namespace tavlo {

PrivateMsgPageController::PrivateMsgPageController(Parts parts, const Clock& clock, QObject* parent)
    : QObject(parent)
    , m_messages(parts.messages)
    , m_activity(parts.activity)
    , m_account(std::move(parts.account))
    , m_router(parts.router)
    , m_sounds(parts.sounds)
    , m_threads(std::make_unique<MessageThreadListModel>(parts.messages, clock))
{
    if (m_messages) {
        // The flag starts from the holder's current state, so a load already running when the page
        // opens is still noticed when it ends.
        m_fetching = m_messages->state().isFetching;
        connect(m_messages, &CubitBase::stateChanged, this, &PrivateMsgPageController::onStateChanged);
    }
}

PrivateMsgPageController::~PrivateMsgPageController() = default;

void PrivateMsgPageController::start()
{
    loadMore();
}

void PrivateMsgPageController::pullToRefresh()
{
    if (m_sounds)
        m_sounds->playPullToRefresh();
    // If the refresh fails, the handler clears refreshing and emits refreshFinished, so the pull
    // indicator stops on failure as well.
    detach(refresh(), this, [this](const Failure&) {
        setRefreshing(false);
        emit refreshFinished();
    });
}

void PrivateMsgPageController::loadMore()
{
    if (m_messages)
        m_messages->loadThreads();
}

QCoro::Task<> PrivateMsgPageController::refresh()
{
    const QPointer<MessageCubit> messages = m_messages;
    // A second pull during a refresh still gets refreshFinished at once, so its indicator does not
    // hang.
    if (!messages || m_refreshing) {
        emit refreshFinished();
        co_return;
    }
    // The self guard stops the coroutine from touching members after the controller has been
    // destroyed during the await.
    const QPointer<PrivateMsgPageController> self(this);
    setRefreshing(true);
    co_await messages->fetchThreads();
    if (!self)
        co_return;
    setRefreshing(false);
    emit refreshFinished();
}

void PrivateMsgPageController::openConversation(QQuickItem* page, const QString& otherId)
{
    if (!m_router)
        return;
    const auto rows = m_threads->items();
    // The row is searched for so the other user's profile can travel with the page. With no row,
    // an invalid QVariant is passed instead.
    const auto row = std::find_if(rows.cbegin(), rows.cend(),
        [&](const MessageThreadRow& each) { return each.thread.otherId == otherId; });
    const QVariant profile
        = row != rows.cend() ? QVariant::fromValue(row->otherUser.toUserProfile()) : QVariant();
    m_router->pushPanelFrom(
        page, webPageLocation(m_router->webHost(), {QStringLiteral("privatemsg"), otherId}), profile);
}

void PrivateMsgPageController::openProfile(QQuickItem* page, const QString& userId)
{
    if (m_router)
        m_router->pushPanelFrom(page, webPageLocation(m_router->webHost(), {userId}));
}

void PrivateMsgPageController::onStateChanged()
{
    const MessageState& state = m_messages->state();
    // Conversations change the same state; only the end of a thread load counts.
    if (!std::exchange(m_fetching, state.isFetching) || state.isFetching)
        return;
    if (state.fetchError) {
        const FailureNotice notice = FailureNotice::decide(*state.fetchError,
            {.origin = FailureSituation::Origin::Refresh,
                .showsContent = state.currentListCount() > 0,
                .onScreen = m_shown,
                .title = AppTexts::commonRefreshFailed()});
        // Only toast and alert forms are emitted. Any other form FailureNotice decides is not
        // emitted here.
        if (notice.form == FailureNotice::Form::Toast || notice.form == FailureNotice::Form::Alert)
            emit noticeShown(notice);
        return;
    }
    // The message badge follows what the service now says is unread.
    if (m_activity && m_account)
        detach(m_activity->checkNotifications({*m_account}));
}

void PrivateMsgPageController::setRefreshing(bool refreshing)
{
    // No signal is emitted when the value is unchanged.
    if (refreshing == m_refreshing)
        return;
    m_refreshing = refreshing;
    emit refreshingChanged();
}

} // namespace tavlo
