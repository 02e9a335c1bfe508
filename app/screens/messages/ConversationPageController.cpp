/*
 * Connects one conversation page to two holders: the account's messages and the other user's
 * profile. Their state changes are passed on as conversationChanged and profileChanged. Title,
 * avatar and the conversation are read again from those holders on every call, so nothing here can
 * go stale. Only the input text is kept here. A send builds the message locally, empties the input
 * at once, and hands the send-then-refresh to a detached coroutine. Every action that takes a
 * message id looks the message up among the messages currently displayed.
 */
#include "screens/messages/ConversationPageController.h"

#include "core/errors/Detach.h"
#include "core/l10n/AppTexts.h"
#include "core/util/FanfouDateString.h"
#include "screens/feedback/FeedbackAlert.h"
#include "shell/router/MainRouter.h"
#include "shell/router/WebPageLocation.h"
#include "shell/ui/dialogs/AlertButtonItem.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUuid>

namespace tavlo {

// m_rows is declared after m_userId and m_self, so both are already set when it reads them. The
// model is given the raw parts.messages pointer, not the QPointer.
ConversationPageController::ConversationPageController(Parts parts, const Clock& clock, QObject* parent)
    : QObject(parent)
    , m_messages(parts.messages)
    , m_profile(parts.profile)
    , m_userId(std::move(parts.userId))
    , m_self(std::move(parts.self))
    , m_router(parts.router)
    , m_clock(clock)
    , m_paging(kPagingInterval, clock)
    , m_rows(std::make_unique<ConversationListModel>(parts.messages, m_userId, m_self.id, clock))
{
    // Without a holder the signals never fire, and every read returns an empty value.
    if (m_messages)
        connect(m_messages, &CubitBase::stateChanged, this, &ConversationPageController::conversationChanged);
    if (m_profile)
        connect(m_profile, &CubitBase::stateChanged, this, &ConversationPageController::profileChanged);
}

ConversationPageController::~ConversationPageController() = default;

ConversationState ConversationPageController::conversation() const
{
    // A default ConversationState stands in once the holder is gone, so QML bindings still get a
    // value.
    return m_messages ? m_messages->state().conversation(m_userId) : ConversationState();
}

QString ConversationPageController::title() const
{
    return m_profile && m_profile->state().profile ? m_profile->state().profile->screenName : QString();
}

QString ConversationPageController::avatarUrl() const
{
    if (!m_profile || !m_profile->state().profile)
        return {};
    // A known profile that has no large image also gives an empty URL.
    return m_profile->state().profile->profileImageUrlLarge.value_or(QString());
}

bool ConversationPageController::loadingProfile() const
{
    // Refetching a profile that is already known does not count as loading, so the header keeps
    // its name while it refreshes.
    return m_profile && m_profile->state().isFetching && !m_profile->state().profile;
}

void ConversationPageController::setText(const QString& text)
{
    // Equal text returns early, so a QML binding writing back the same value emits no textChanged
    // and cannot loop.
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
}

bool ConversationPageController::canSend() const
{
    // For example, "  \n" trims to empty, so canSend is false and send() would return without
    // doing anything.
    return !m_text.trimmed().isEmpty();
}

void ConversationPageController::start()
{
    if (m_profile && !m_profile->state().profile)
        m_profile->fetch();
    if (!m_messages)
        return;
    // Whether the holder has stored messages decides between a first load and a refresh.
    const ConversationState known = conversation();
    if (!known.messages) {
        // The call without the flag is the same one loadMore uses for older messages.
        m_messages->loadConversation(m_userId);
        return;
    }
    // The flag asks for the newest messages. If fewer than kFullPage are stored (say 3), a second
    // call also asks for older ones, so a short stored conversation fills up.
    m_messages->loadConversation(m_userId, true);
    if (known.messages->size() < kFullPage)
        m_messages->loadConversation(m_userId);
}

void ConversationPageController::listScrolled(bool atNewestEnd, bool atOldestEnd)
{
    // The throttle is only asked when the list is at one of its ends, because the conditions
    // before it short-circuit.
    if (!m_messages || !(atNewestEnd || atOldestEnd) || !m_paging.shouldRun())
        return;
    // A list shorter than its view is at both ends: the newest end wins, and
    // the footer loads older messages on a tap.
    m_messages->loadConversation(m_userId, atNewestEnd);
}

void ConversationPageController::loadMore()
{
    if (m_messages)
        m_messages->loadConversation(m_userId);
}

void ConversationPageController::send()
{
    // The trimmed text is what gets sent, so leading and trailing white space never reaches the
    // service.
    const QString text = m_text.trimmed();
    if (text.isEmpty() || !m_messages)
        return;
    // The message is built from the local copy of the text, which is why the input can be cleared
    // before the send starts.
    const Message message = composeMessage(text);
    setText({});
    // detach runs the coroutine without waiting for it, so send() returns while the request is
    // still in flight.
    detach(sendAndRefresh(message));
}

void ConversationPageController::resend(const QString& messageId)
{
    // Only a message whose send failed goes out again. One still sending or already sent is
    // ignored, so repeated taps do not post it twice.
    if (conversation().activityOf(messageId) != MessageActivity::SendFailed)
        return;
    // The displayed message is sent again as it is, with the same id it was shown with.
    if (const std::optional<Message> failed = shownMessage(messageId))
        detach(sendAndRefresh(*failed));
}

std::optional<Message> ConversationPageController::shownMessage(const QString& messageId) const
{
    // Returns the first displayed message with a matching id, or nullopt if the id is not
    // displayed.
    for (const Message& shown : conversation().displayMessages()) {
        if (shown.id == messageId)
            return shown;
    }
    return std::nullopt;
}

QCoro::Task<> ConversationPageController::sendAndRefresh(Message message)
{
    // The holder pointer and user id are copied into the coroutine frame, because the controller
    // may be destroyed while the coroutine waits. The QPointer turns null if the holder itself
    // goes away.
    const QPointer<MessageCubit> messages = m_messages;
    const QString userId = m_userId;
    if (!messages)
        co_return;
    // The refresh after this await runs whatever the outcome of the send, as long as the holder
    // still exists.
    co_await messages->sendMessage(std::move(message), userId);
    // The holder outlives the page: the refresh still belongs to the conversation.
    if (messages)
        co_await messages->fetchConversation(userId, true);
}

Message ConversationPageController::composeMessage(const QString& text) const
{
    Message message;
    // A fresh UUID without braces gives the local message an id of its own before the service
    // assigns one.
    message.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    message.text = text;
    message.senderId = m_self.id;
    message.senderScreenName = m_self.screenName;
    message.sender = m_self.toSlimUserProfile();
    message.recipientId = m_userId;
    // When the profile is known, the recipient gets the full slim profile and its screen name.
    // Otherwise only the recipient id is filled in.
    if (m_profile && m_profile->state().profile) {
        message.recipient = m_profile->state().profile->toSlimUserProfile();
        message.recipientScreenName = message.recipient.screenName;
    } else {
        message.recipient.id = m_userId;
    }
    // In UTC, as the service writes its own: a local time written with the
    // service's "+0000" would date the message hours away from now.
    message.createdAt = FanfouDateString::toFanfouDateString(
        QDateTime::fromMSecsSinceEpoch(m_clock.currentMSecsSinceEpoch(), Qt::UTC));
    // The first message in displayMessages order that the other user sent becomes inReplyTo. If
    // they sent none, it stays unset.
    for (const Message& shown : conversation().displayMessages()) {
        if (shown.senderId == m_userId) {
            message.inReplyTo = std::make_shared<const Message>(shown);
            break;
        }
    }
    return message;
}

void ConversationPageController::copy(const QString& messageId)
{
    const std::optional<Message> message = shownMessage(messageId);
    if (!message)
        return;
    QGuiApplication::clipboard()->setText(message->text);
    // The toast only follows when the id matched a displayed message.
    emit toastShown(AppTexts::messagesCopied());
}

void ConversationPageController::askToDelete(const QString& messageId)
{
    const std::optional<Message> shown = shownMessage(messageId);
    if (!shown)
        return;
    // The message is captured by value, so the deletion uses the message as it was shown even if
    // the state changes before the tap.
    const Message message = *shown;
    // Both buttons are parented to the controller and are destroyed with it. The lambda checks the
    // holder again, because it may be gone by the time Delete is tapped.
    auto* remove = new AlertButtonItem(AppTexts::commonDelete(), AlertButtonType::Destructive, this);
    connect(remove, &AlertButtonItem::triggered, this, [this, message] {
        if (m_messages)
            m_messages->remove(message, m_userId);
    });
    auto* cancel = new AlertButtonItem(AppTexts::commonCancel(), AlertButtonType::Normal, this);
    emit alertShown(AppTexts::messagesDeleteTitle(), AppTexts::messagesDeleteQuestion(),
        {QVariant::fromValue<QObject*>(remove), QVariant::fromValue<QObject*>(cancel)});
}

void ConversationPageController::report()
{
    // The alert's buttons are built against the router, with the controller as their parent.
    const FeedbackAlert alert = FeedbackAlert::make(m_router, this);
    emit alertShown(alert.title, alert.message, alert.actions);
}

void ConversationPageController::openProfile(QQuickItem* page)
{
    // The profile address is the web host with the user id as its only path part. Without a router
    // nothing opens.
    if (m_router)
        m_router->pushPanelFrom(page, webPageLocation(m_router->webHost(), {m_userId}));
}

} // namespace tavlo
