#pragma once

#include "data/models/Friendship.h"
#include "data/models/Message.h"
#include "data/models/MessageThread.h"
#include "data/models/Notification.h"
#include "data/models/SavedSearch.h"
#include "data/models/Status.h"
#include "data/models/Trends.h"
#include "data/models/UserProfile.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace tavlo {

class HttpClient;
class MultipartForm;
class OrderedParameters;
struct Response;

// The service's REST interface as the app uses it: one operation per
// endpoint. Every request goes through the signing HTTP client it was made
// with. Failures reach the caller unchanged: HttpFailure from the transport
// (any status of 400 or more included) and DecodingFailure for an answer that
// is empty or does not have the model's shape. Nothing is retried or logged
// here. Parameters given as absent are not sent.
class ApiClient {
public:
    using Text = std::optional<QString>;
    using Number = std::optional<int>;

    explicit ApiClient(std::shared_ptr<HttpClient> http);

    // Timelines and searches; the status ids are the service's text ids.
    QCoro::Task<QList<Status>> getHomeTimeline(Number count, Text id, Text sinceId, Text maxId);
    QCoro::Task<QList<Status>> getMentions(Number count, Text id, Text sinceId, Text maxId);
    QCoro::Task<QList<Status>> getPublicTimeline(Number count, Text sinceId, Text maxId);
    // The only timeline with a page and a caller-chosen format (none sent when absent).
    QCoro::Task<QList<Status>> getUserTimeline(
        Number count, Text id, Text format, Number page, Text sinceId, Text maxId);
    QCoro::Task<QList<Status>> getPhotoTimeline(Number count, Text id, Text sinceId, Text maxId);
    QCoro::Task<QList<Status>> getContextTimeline(QString id);
    QCoro::Task<QList<Status>> getFavoritesTimeline(Text id, Number count, Number page);
    QCoro::Task<QList<Status>> searchPublicTimeline(QString q, Number count, Text sinceId, Text maxId);
    QCoro::Task<QList<Status>> searchUserTimeline(QString q, Text id, Number count, Text sinceId, Text maxId);

    // Posting and deleting.
    QCoro::Task<Status> postStatus(
        QString status, Text inReplyToStatusId, Text repostStatusId, Text location);
    // Sends the file at photoPath as the part "photo", named after its last path component.
    QCoro::Task<Status> uploadPhoto(
        QString photoPath, Text status, Text inReplyToStatusId, Text repostStatusId, Text location);
    QCoro::Task<Status> deleteStatus(QString id);
    QCoro::Task<Status> createFavorite(QString id);
    QCoro::Task<Status> deleteFavorite(QString id);

    // Users.
    QCoro::Task<UserProfile> getUserProfile(QString id);
    // The profile of the account whose credentials sign the request.
    QCoro::Task<UserProfile> getAccountProfile();
    QCoro::Task<QList<UserProfile>> getFollowing(Text id, Number count, Number page);
    QCoro::Task<QList<UserProfile>> getFollowers(Text id, Number count, Number page);
    // The service answers {"total_number": n, "users": [...]}; a bare list is read too.
    QCoro::Task<QList<UserProfile>> searchUsers(QString q, Number count, Number page);
    QCoro::Task<QList<UserProfile>> getBlocking(Number count, Number page);
    QCoro::Task<QList<UserProfile>> getFriendshipRequests(Number count, Number page);
    QCoro::Task<Friendship> getFriendship(QString sourceId, QString targetId);
    QCoro::Task<UserProfile> createFriendship(QString id);
    QCoro::Task<UserProfile> destroyFriendship(QString id);
    QCoro::Task<UserProfile> acceptFriendship(QString id);
    QCoro::Task<UserProfile> denyFriendship(QString id);
    QCoro::Task<UserProfile> createBlock(QString id);
    QCoro::Task<UserProfile> destroyBlock(QString id);

    // Direct messages.
    QCoro::Task<QList<MessageThread>> getMessageThreads(Number count, Number page);
    QCoro::Task<QList<Message>> getMessages(QString id, Number count, Text sinceId, Text maxId);
    QCoro::Task<Message> sendMessage(QString user, QString text, Text inReplyToId);
    QCoro::Task<Message> deleteMessage(QString id);

    // Counters, saved searches and trends.
    QCoro::Task<Notification> getNotification();
    QCoro::Task<QList<SavedSearch>> getSavedSearches();
    QCoro::Task<SavedSearch> createSavedSearch(QString query);
    QCoro::Task<SavedSearch> deleteSavedSearch(qint64 id);
    QCoro::Task<Trends> getTrends();

private:
    QCoro::Task<Response> get(QString path, OrderedParameters query);
    // A form body whose fields the caller also lists in the query where the
    // service wants them there: only the query is signed.
    QCoro::Task<Response> postForm(QString path, OrderedParameters query, OrderedParameters form);
    QCoro::Task<Response> postQuery(QString path, OrderedParameters query);
    QCoro::Task<Response> postMultipart(QString path, MultipartForm form);
    // The friendship and block operations: the user id in query and form,
    // mode "lite" in the query only; the answer is the user.
    QCoro::Task<UserProfile> postUserForm(QString path, QString id);

    std::shared_ptr<HttpClient> m_http;
};

} // namespace tavlo
