/*
 * Tracks what becomes of each post and draft, keyed by the draft's uuid, and the notification
 * counters of each account, and keeps both across restarts through the hydrated base. Saving
 * writes the draft to the draft box and marks it Draft. Posting saves it first, marks it Posting,
 * then sends it inside a host background task, uploading its photo if it has one; the draft is
 * removed once the service took the post, and the post ends Posted or PostFailed. Every such step
 * is also sent to the event stream as a StatusActivityEvent.
 */
#include "logic/activity/AccountActivityCubit.h"

#include "core/channels/HostChannelClient.h"
#include "core/errors/Checkpoint.h"
#include "core/errors/DecodingFailure.h"
#include "core/l10n/AppTexts.h"
#include "core/log/FailureLogging.h"
#include "core/log/Logger.h"
#include "core/util/RunOnWorker.h"
#include "data/boxes/JsonText.h"
#include "data/events/EventStreamService.h"
#include "data/events/StatusActivityEvent.h"
#include "data/http/ApiRepository.h"
#include "logic/activity/DraftPhotoFile.h"
#include "logic/base/CubitGuard.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>

namespace tavlo {

namespace {

// Under both keys the stored object holds a JSON text, not a nested object; storedJson writes that
// form and storedObject reads it.
const QString kStatusActivitiesKey = QStringLiteral("statusActivities");
const QString kAccountNotificationsKey = QStringLiteral("accountNotifications");

// The JSON object a stored text holds; throws DecodingFailure.
QJsonObject storedObject(const QJsonObject& stored, const QString& key)
{
    // A missing key gives an undefined value, which fails the string test and throws just as a
    // wrong type does.
    const QJsonValue text = stored.value(key);
    if (!text.isString())
        throw DecodingFailure(QStringLiteral("\"%1\" is not a JSON text").arg(key));
    const QJsonValue value = JsonText::decode(text.toString().toUtf8());
    if (!value.isObject())
        throw DecodingFailure(QStringLiteral("\"%1\" does not hold an object").arg(key));
    return value.toObject();
}

// A post cut short by the end of the process failed; a name this version
// does not know is kept as a draft.
StatusActivity restoredActivity(const QJsonValue& name)
{
    const std::optional<StatusActivity> activity = statusActivityFromName(name.toString());
    if (!activity) {
        logger().error(QStringLiteral("AccountActivityCubit fromJson StatusActivity.values.byName error"),
            std::make_exception_ptr(
                DecodingFailure(QStringLiteral("unknown activity %1").arg(JsonText::encode(name)))));
        return StatusActivity::Draft;
    }
    // A stored "Posting" comes back as PostFailed; any other known name comes back as it was.
    return *activity == StatusActivity::Posting ? StatusActivity::PostFailed : *activity;
}

// Runs a change of the draft box; what went wrong, logged, or nothing.
std::optional<Failure> failureOfBoxChange(const QString& logMessage, const std::function<void()>& change)
{
    // Any exception becomes a Failure, so the callers get back a value rather than an exception.
    try {
        change();
    } catch (...) {
        Failure failure = Failure::of(std::current_exception());
        logger().error(logMessage, failure);
        return failure;
    }
    return std::nullopt;
}

std::optional<QJsonValue> storedJson(const AccountActivityState& state)
{
    // Each map is encoded to text on its own and stored as a string, the form fromJson reads back
    // through storedObject.
    QJsonObject activities;
    for (auto it = state.statusActivities.cbegin(); it != state.statusActivities.cend(); ++it)
        activities.insert(it.key(), statusActivityName(it.value()));
    OrderedJsonObject notifications;
    for (auto it = state.accountNotifications.cbegin(); it != state.accountNotifications.cend(); ++it)
        notifications.insert(it.key(), it.value().toJson());
    return QJsonObject {
        {kStatusActivitiesKey, QString::fromUtf8(JsonText::encode(activities))},
        {kAccountNotificationsKey, QString::fromUtf8(notifications.toJsonText())},
    };
}

} // namespace

AccountActivityCubit::AccountActivityCubit(RecordBox<Draft>& drafts, QString draftImagesFolder,
    EventStreamService& events, HostChannelClient& host, const NetworkTransport& network,
    std::shared_ptr<CubitStorage> storage, QObject* parent)
    : HydratedCubit<AccountActivityState>(AccountActivityState(), std::move(storage), parent)
    , m_drafts(drafts)
    , m_draftImagesFolder(std::move(draftImagesFolder))
    , m_events(events)
    , m_host(host)
    , m_network(network)
{
    hydrate();
}

QString AccountActivityCubit::saveDraft(const Status& status, const UserAccount& account,
    const std::optional<Draft>& existing, bool fullRepostText, bool forPosting)
{
    // One timestamp serves every time set here; an existing draft keeps all its other fields, its
    // uuid among them, and moves to this account.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const QString statusJson = QString::fromUtf8(status.toJson().toJsonText());
    Draft draft;
    if (existing) {
        draft = *existing;
        draft.accountId = account.uniqueId;
        draft.statusJson = statusJson;
        draft.lastModified = now;
    } else {
        draft = Draft {status.id, account.uniqueId, now, now, statusJson, fullRepostText};
    }
    runCheckpointSync([&] { m_drafts.put(draft); });
    emitState(state().withActivity(draft.uuid, StatusActivity::Draft));
    // When posting, postStatus fires its own Posting event right after, so no Draft event goes out
    // for a draft that is about to be sent.
    if (!forPosting)
        m_events.fireEvent(StatusActivityEvent {status, StatusActivity::Draft, std::nullopt});
    return draft.uuid;
}

QCoro::Task<std::optional<Status>> AccountActivityCubit::postStatus(Status status, UserAccount account,
    std::optional<Draft> existing, bool fullRepostText, std::optional<QString> text)
{
    // A failure to save comes back here as an Outcome rather than leaving the coroutine; the post
    // then ends PostFailed and no activity is set for it.
    const Outcome<QString> saved
        = checkpointSync([&] { return saveDraft(status, account, existing, fullRepostText, true); });
    if (!saved) {
        logger().error(QStringLiteral("Saving the draft to post failed"), saved.failure());
        m_events.fireEvent(StatusActivityEvent {status, StatusActivity::PostFailed, saved.failure()});
        co_return std::nullopt;
    }
    const QString draftId = saved.value();
    // Every later change of this post's activity goes to the same entry, keyed by the draft's
    // uuid.
    emitState(state().withActivity(draftId, StatusActivity::Posting));
    m_events.fireEvent(StatusActivityEvent {status, StatusActivity::Posting, std::nullopt});

    // The host and the draft box are taken as locals so they can still be reached after a
    // suspension even when the cubit is gone; the background task must end through the host.
    const CubitGuard alive = guard();
    HostChannelClient& host = m_host;
    RecordBox<Draft>& drafts = m_drafts;
    const std::optional<int> backgroundTask = co_await host.beginBackgroundTask();
    // When the cubit closes while the background task is being begun, the task ends at once and
    // nothing is posted; the saved draft stays in the box.
    if (!alive) {
        co_await host.endBackgroundTask(backgroundTask);
        co_return std::nullopt;
    }

    const auto repository = std::make_shared<ApiRepository>(account.credentials, m_network);
    const auto request
        = [&] { return postRequest(repository->apiClient(), status, text ? text : status.text); };
    const Outcome<Status> answer = co_await checkpointAsync(request);
    const std::optional<Status> posted = answer.valueIfAny();
    const std::optional<Failure> failure = answer.failureIfAny();
    // Once the service took the post, posting it again would post it twice:
    // a draft the box keeps is the user's to delete.
    if (posted) {
        // A failure to remove the draft is only logged: the post already exists, and the outcome
        // below still reports Posted.
        try {
            drafts.remove(draftId);
        } catch (...) {
            logger().error(QStringLiteral("The posted status's draft stays in draft_box: removing it failed"),
                std::current_exception());
        }
    }
    // Only a cubit that is still alive changes the state and fires the event; the posted status is
    // returned either way.
    if (alive) {
        if (failure)
            logUnlessHttp(QStringLiteral("Posting the status failed"), *failure);
        // An unreadable photo's AppError, for example, comes back through checkpointAsync as the
        // failure and ends the post as PostFailed.
        const StatusActivity outcome = posted ? StatusActivity::Posted : StatusActivity::PostFailed;
        emitState(state().withActivity(draftId, outcome));
        m_events.fireEvent(StatusActivityEvent {status, outcome, failure});
    }
    // The background task ends on every path after it began, including when the cubit went away
    // during the request.
    co_await host.endBackgroundTask(backgroundTask);
    co_return posted;
}

namespace {

// Blocking.
bool isReadableDraftPhoto(const QString& draftImagesFolder, const QString& path)
{
    return DraftPhotoFile(draftImagesFolder, path).isReadable();
}

// The upload of a draft's photo, which is looked at on a worker first.
QCoro::Task<Status> uploadDraftPhoto(ApiClient& api, QString draftImagesFolder, QString path,
    std::optional<QString> text, std::optional<QString> inReplyToStatusId,
    std::optional<QString> repostStatusId, std::optional<QString> location)
{
    // The file check runs on a worker thread; a file that fails it ends the post with a Media
    // failure before any upload begins.
    const bool readable = co_await runOnWorker(&isReadableDraftPhoto, draftImagesFolder, path);
    if (!readable)
        throw AppError(Failure::withMessage(Failure::Kind::Media, AppTexts::composePhotoUnreadable(),
            QStringLiteral("The photo file is missing, empty or outside the draft images folder")));
    Status posted = co_await api.uploadPhoto(path, text, inReplyToStatusId, repostStatusId, location);
    co_return posted;
}

} // namespace

QCoro::Task<Status> AccountActivityCubit::postRequest(
    ApiClient& api, const Status& status, const std::optional<QString>& text) const
{
    // A status without a photo, or whose photo has no local file path, is sent as a text post;
    // with no text, an empty string is sent.
    if (!status.photo || !status.photo->filePath)
        return api.postStatus(
            text.value_or(QString()), status.inReplyToStatusId, status.repostStatusId, status.location);
    return uploadDraftPhoto(api, m_draftImagesFolder, *status.photo->filePath, text, status.inReplyToStatusId,
        status.repostStatusId, status.location);
}

std::optional<Failure> AccountActivityCubit::deleteDraft(const Draft& draft)
{
    // A photo that cannot go must not keep the user from deleting the draft.
    try {
        removePhotoOf(draft);
    } catch (...) {
        logger().warning(QStringLiteral("Deleting the draft's photo failed"), std::current_exception());
    }
    // Only the removal from the box decides the result; a photo error has already been logged and
    // gives no failure.
    return failureOfBoxChange(
        QStringLiteral("Deleting the draft failed"), [&] { m_drafts.remove(draft.uuid); });
}

std::optional<Failure> AccountActivityCubit::deleteAccountDrafts(const QString& accountId)
{
    // Photos are removed draft by draft, each error only logged, and the records then go in a
    // single removeAll; an exception from values() or removeAll fails the whole change.
    return failureOfBoxChange(QStringLiteral("Deleting the account's drafts failed"), [&] {
        QStringList keys;
        for (const Draft& draft : m_drafts.values()) {
            if (draft.accountId != accountId)
                continue;
            try {
                removePhotoOf(draft);
            } catch (...) {
                logger().warning(
                    QStringLiteral("delete account drafts' local photo error: "), std::current_exception());
            }
            keys.append(draft.uuid);
        }
        m_drafts.removeAll(keys);
    });
}

void AccountActivityCubit::removePhotoOf(const Draft& draft) const
{
    // The stored status text is decoded only to find its photo path; a text that is not an object
    // throws, and both callers catch that and log it.
    const QJsonValue json = JsonText::decode(draft.statusJson.toUtf8());
    if (!json.isObject())
        throw DecodingFailure(QStringLiteral("a draft's status is not a JSON object"));
    const Status status = Status::fromJson(json.toObject(), StatusPhoto::Origin::LocalStore);
    if (status.photo && status.photo->filePath)
        DraftPhotoFile(m_draftImagesFolder, *status.photo->filePath).remove();
}

std::optional<Failure> AccountActivityCubit::importDrafts(const QList<Draft>& drafts)
{
    return failureOfBoxChange(QStringLiteral("Importing drafts failed"), [&] { m_drafts.putAll(drafts); });
}

void AccountActivityCubit::deleteAccountData(const QString& accountId)
{
    if (isClosed())
        return;
    // Raising the counter makes any fetch still running for this account drop its answer: a fetch
    // numbered 3 ends after the deletion has moved the counter to 4, so its counters are not
    // emitted again.
    ++m_notificationRequests[accountId];
    emitState(state().withoutNotification(accountId));
}

QCoro::Task<std::optional<Status>> AccountActivityCubit::deleteStatus(Status status, UserAccount account)
{
    // A deletion changes no state; it is tracked only through these events.
    m_events.fireEvent(StatusActivityEvent {status, StatusActivity::Deleting, std::nullopt});
    const CubitGuard alive = guard();
    const auto repository = std::make_shared<ApiRepository>(account.credentials, m_network);
    QCoro::Task<Status> request = repository->apiClient().deleteStatus(status.id);
    const Outcome<Status> answer = co_await checkpointAsync(std::move(request));
    // When the cubit is gone, the result is still returned but no event is fired.
    if (!alive)
        co_return answer.valueIfAny();
    if (answer) {
        m_events.fireEvent(StatusActivityEvent {status, StatusActivity::Deleted, std::nullopt});
        co_return answer.value();
    }
    const Failure& failure = answer.failure();
    logUnlessHttp(QStringLiteral("Deleting the status failed"), failure);
    // A status the service no longer has is as deleted as the user wanted.
    if (failure.httpStatus == 404)
        m_events.fireEvent(StatusActivityEvent {status, StatusActivity::Deleted, std::nullopt});
    else
        m_events.fireEvent(StatusActivityEvent {status, StatusActivity::DeleteFailed, failure});
    co_return std::nullopt;
}

QCoro::Task<> AccountActivityCubit::checkNotifications(QList<UserAccount> accounts)
{
    const CubitGuard alive = guard();
    for (const UserAccount& account : accounts) {
        if (!alive)
            co_return;
        // Each fetch takes the next number for its account, and its answer is kept only while that
        // number is still the latest, so a slower, older fetch cannot overwrite a newer one or
        // undo a deletion.
        const quint64 request = ++m_notificationRequests[account.uniqueId];
        const auto repository = std::make_shared<ApiRepository>(account.credentials, m_network);
        QCoro::Task<Notification> fetch = repository->apiClient().getNotification();
        const Outcome<Notification> notification = co_await checkpointAsync(std::move(fetch));
        // A failed fetch is logged and skipped; the loop goes on with the next account.
        if (!notification) {
            logger().error(QStringLiteral("getNotification error accountId: ") + account.uniqueId,
                notification.failure());
            continue;
        }
        if (alive && m_notificationRequests.value(account.uniqueId) == request)
            emitState(state().withNotification(account.uniqueId, notification.value()));
    }
}

void AccountActivityCubit::updateNotification(const QString& accountId, std::optional<qint64> mentions,
    std::optional<qint64> directMessages, std::optional<qint64> friendRequests)
{
    const auto found = state().accountNotifications.constFind(accountId);
    // Only counters that were already fetched are changed; an account without any stays so until
    // the next check.
    if (found == state().accountNotifications.cend())
        return;
    emitState(state().withNotification(accountId, found->copyWith(mentions, directMessages, friendRequests)));
}

QString AccountActivityCubit::storagePrefix() const
{
    return QString::fromLatin1(kStoragePrefix);
}

HydratedCubit<AccountActivityState>::Encoder AccountActivityCubit::encoder() const
{
    return &storedJson;
}

std::optional<AccountActivityState> AccountActivityCubit::fromJson(const QJsonValue& json) const
{
    // Any decoding error, from the outer shape down to one account's counters, drops the whole
    // stored state: the catch logs it and returns none.
    try {
        if (!json.isObject())
            throw DecodingFailure(QStringLiteral("the stored state is not an object"));
        const QJsonObject stored = json.toObject();
        AccountActivityState restored;
        const QJsonObject activities = storedObject(stored, kStatusActivitiesKey);
        for (auto it = activities.constBegin(); it != activities.constEnd(); ++it)
            restored.statusActivities.insert(it.key(), restoredActivity(it.value()));
        const QJsonObject notifications = storedObject(stored, kAccountNotificationsKey);
        for (auto it = notifications.constBegin(); it != notifications.constEnd(); ++it) {
            if (!it.value().isObject())
                throw DecodingFailure(QStringLiteral("stored counters are not an object"));
            restored.accountNotifications.insert(it.key(), Notification::fromJson(it.value().toObject()));
        }
        return restored;
    } catch (...) {
        logger().error(QStringLiteral("AccountActivityCubit fromJson error"), std::current_exception());
        return std::nullopt;
    }
}

bool AccountActivityCubit::storedPartChanged(
    const AccountActivityState& previous, const AccountActivityState& next) const
{
    // Whole states are compared, and they hold everything storedJson writes.
    return previous != next;
}

} // namespace tavlo
