/*
 * Turns each service call into one HTTP request through the shared HttpClient and decodes the JSON
 * answer into models. Each endpoint method builds its query and form with Fields, in the order the
 * fields are added. It then goes through one of four senders, get, postForm, postQuery or
 * postMultipart, each of which takes a RequestOptions from newRequest, fills in its parts and
 * awaits send. Answers pass through answerValue and then decodeOne or decodeList, and an answer
 * that is not the expected JSON shape throws DecodingFailure. Photo bytes are read on a pool
 * thread with runOnWorker before an upload is sent.
 */
#include "data/api/ApiClient.h"

#include "common/PercentEncoding.h"
#include "core/errors/DecodingFailure.h"
#include "core/util/RunOnWorker.h"
#include "data/api/MultipartForm.h"
#include "data/auth/OrderedParameters.h"
#include "data/http/HttpClient.h"
#include "data/models/ModelList.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <stdexcept>

namespace tavlo {

namespace {

const QString kHtml = QStringLiteral("html");
const QString kLite = QStringLiteral("lite");

// Blocking: the photo's bytes for its upload.
QByteArray readPhotoFile(const QString& path)
{
    // Runs on a pool thread through runOnWorker, and the runtime_error it throws reaches the
    // awaiting uploadPhoto unchanged, before any request is built.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("The photo file can't be read: " + file.errorString().toStdString());
    return file.readAll();
}

// Builds query and form fields in the documented order, leaving out every
// absent value.
class Fields {
public:
    // An absent value adds nothing, so the request never carries an empty field: add("since_id",
    // std::nullopt) leaves the parameters as they were.
    Fields& add(const char* name, const std::optional<QString>& value)
    {
        if (value)
            m_parameters.set(QLatin1String(name), *value);
        return *this;
    }
    // Numbers go out as decimal text, so a count of 20 becomes "20".
    Fields& add(const char* name, const std::optional<int>& value)
    {
        if (value)
            m_parameters.set(QLatin1String(name), QString::number(*value));
        return *this;
    }
    // Always adds the field, and carries the fixed format and mode values.
    Fields& add(const char* name, const char* fixedValue)
    {
        m_parameters.set(QLatin1String(name), QLatin1String(fixedValue));
        return *this;
    }
    // format "html" and mode "lite", which most reads send.
    Fields& htmlLite() { return add("format", "html").add("mode", "lite"); }

    // Lets a Fields chain be handed straight to get, postForm and postQuery wherever
    // OrderedParameters is expected.
    operator const OrderedParameters&() const { return m_parameters; }

private:
    OrderedParameters m_parameters;
};

// Percent-encodes each name and each value on its own, then joins the pairs with '&' in the
// parameters' order, so two fields give name=value&name=value, returned as UTF-8 for an urlencoded
// body.
QByteArray formBody(const OrderedParameters& form)
{
    QStringList pairs;
    for (const auto& [name, value] : form)
        pairs.append(percentEncodeComponent(name) + QLatin1Char('=') + percentEncodeComponent(value));
    return pairs.join(QLatin1Char('&')).toUtf8();
}

// A status id inside a path: one segment, whatever characters it holds, so
// no id can turn a signed request towards another endpoint.
QString pathSegment(const QString& id)
{
    return percentEncodeComponent(id);
}

// The transformer decoded the answer already; a body that is not JSON by
// its content type arrives as text.
QJsonValue answerValue(const Response& response)
{
    // Only an object or an array passes. Anything else in data ends in DecodingFailure, and a
    // blank body is reported as empty while any other body is reported as not JSON.
    if (response.data.isObject() || response.data.isArray())
        return response.data;
    if (response.body.trimmed().isEmpty())
        throw DecodingFailure(QStringLiteral("The service sent an empty answer"));
    throw DecodingFailure(QStringLiteral("The service's answer is not JSON"));
}

template<class Model> Model decodeOne(const Response& response)
{
    const QJsonValue answer = answerValue(response);
    // An array where one model is expected fails here rather than reaching fromJson as an empty
    // object.
    if (!answer.isObject())
        throw DecodingFailure(QStringLiteral("The service's answer is not a JSON object"));
    return Model::fromJson(answer.toObject());
}

template<class Model> QList<Model> decodeList(const Response& response, const char* what)
{
    const QJsonValue answer = answerValue(response);
    if (!answer.isArray())
        throw DecodingFailure(QStringLiteral("The service's answer is not a JSON array"));
    // what names the list for decodeReadableModels, for example "home timeline".
    return decodeReadableModels<Model>(answer.toArray(), what);
}

// The user search answers {"total_number": n, "users": [...]}; a bare list
// is read too.
QList<UserProfile> decodeUserSearch(const Response& response)
{
    const QJsonValue answer = answerValue(response);
    // Only an object or an array gets past answerValue, so an answer that is not an array is read
    // as the object holding a users list, and an object without one fails.
    if (answer.isArray())
        return decodeReadableModels<UserProfile>(answer.toArray(), "user search");
    const QJsonValue users = answer.toObject().value(QLatin1String("users"));
    if (!users.isArray())
        throw DecodingFailure(QStringLiteral("The user search answer has no list of users"));
    return decodeReadableModels<UserProfile>(users.toArray(), "user search");
}

// The fields of a new status, each only when present.
MultipartForm statusForm(const std::optional<QString>& status,
    const std::optional<QString>& inReplyToStatusId, const std::optional<QString>& repostStatusId,
    const std::optional<QString>& location)
{
    MultipartForm form;
    // The fields go out in this fixed order, and a nullopt entry leaves its name out of the form
    // entirely.
    const std::pair<const char*, const std::optional<QString>&> fields[]
        = {{"status", status}, {"in_reply_to_status_id", inReplyToStatusId},
            {"repost_status_id", repostStatusId}, {"location", location}};
    for (const auto& [name, value] : fields) {
        if (value)
            form.addField(QLatin1String(name), *value);
    }
    return form;
}

QString lastPathComponent(const QString& path)
{
    // lastIndexOf gives -1 when there is no '/', so the whole path is kept: "/a/b.jpg" gives
    // "b.jpg", and "b.jpg" stays "b.jpg".
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

// Shares ownership of the HttpClient, which stays alive at least as long as this client.
ApiClient::ApiClient(std::shared_ptr<HttpClient> http)
    : m_http(std::move(http))
{
}

QCoro::Task<Response> ApiClient::get(QString path, OrderedParameters query)
{
    // A GET carries its parameters only in the URL, and no body or content type is set.
    RequestOptions options = m_http->newRequest("GET", path);
    options.queryParameters = std::move(query);
    co_return co_await m_http->send(std::move(options));
}

// Sends the query in the URL and the form as an urlencoded body, and callers such as sendMessage
// pass the same fields to both.
QCoro::Task<Response> ApiClient::postForm(QString path, OrderedParameters query, OrderedParameters form)
{
    RequestOptions options = m_http->newRequest("POST", path);
    options.queryParameters = std::move(query);
    options.contentType = "application/x-www-form-urlencoded";
    options.body = formBody(form);
    co_return co_await m_http->send(std::move(options));
}

// A POST whose parameters ride only in the URL, with an empty body; the favorite calls use it and
// put the id in the path.
QCoro::Task<Response> ApiClient::postQuery(QString path, OrderedParameters query)
{
    RequestOptions options = m_http->newRequest("POST", path);
    options.queryParameters = std::move(query);
    co_return co_await m_http->send(std::move(options));
}

// The content type and the body both come from the same form, and carriesFile records for
// HttpClient whether form.hasFile() found a file part.
QCoro::Task<Response> ApiClient::postMultipart(QString path, MultipartForm form)
{
    RequestOptions options = m_http->newRequest("POST", path);
    options.contentType = form.contentType();
    options.body = form.body();
    options.carriesFile = form.hasFile();
    co_return co_await m_http->send(std::move(options));
}

// Used here by the six friendship and block actions. The id goes in the query beside mode=lite and
// again as the only form field, and the answer decodes as one UserProfile.
QCoro::Task<UserProfile> ApiClient::postUserForm(QString path, QString id)
{
    const Response response = co_await postForm(
        std::move(path), Fields().add("id", id).add("mode", "lite"), Fields().add("id", id));
    co_return decodeOne<UserProfile>(response);
}

// Absent arguments are dropped, so a call with only a count of 20 queries
// format=html&mode=lite&count=20. The field order is id, format, mode, count, since_id, max_id.
QCoro::Task<QList<Status>> ApiClient::getHomeTimeline(Number count, Text id, Text sinceId, Text maxId)
{
    const Response response = co_await get(QStringLiteral("/statuses/home_timeline.json"),
        Fields().add("id", id).htmlLite().add("count", count).add("since_id", sinceId).add("max_id", maxId));
    co_return decodeList<Status>(response, "home timeline");
}

QCoro::Task<QList<Status>> ApiClient::getMentions(Number count, Text id, Text sinceId, Text maxId)
{
    const Response response = co_await get(QStringLiteral("/statuses/mentions.json"),
        Fields().add("id", id).htmlLite().add("count", count).add("since_id", sinceId).add("max_id", maxId));
    co_return decodeList<Status>(response, "mentions");
}

QCoro::Task<QList<Status>> ApiClient::getPublicTimeline(Number count, Text sinceId, Text maxId)
{
    const Response response = co_await get(QStringLiteral("/statuses/public_timeline.json"),
        Fields().htmlLite().add("count", count).add("since_id", sinceId).add("max_id", maxId));
    co_return decodeList<Status>(response, "public timeline");
}

// Unlike the other timelines, the format comes from the caller, so a call without a format sends
// mode=lite alone, and page is sent as well as since_id and max_id.
QCoro::Task<QList<Status>> ApiClient::getUserTimeline(
    Number count, Text id, Text format, Number page, Text sinceId, Text maxId)
{
    const Response response = co_await get(QStringLiteral("/statuses/user_timeline.json"),
        Fields()
            .add("id", id)
            .add("format", format)
            .add("mode", "lite")
            .add("count", count)
            .add("page", page)
            .add("since_id", sinceId)
            .add("max_id", maxId));
    co_return decodeList<Status>(response, "user timeline");
}

// Photo timeline answers decode as statuses, like the other timelines.
QCoro::Task<QList<Status>> ApiClient::getPhotoTimeline(Number count, Text id, Text sinceId, Text maxId)
{
    const Response response = co_await get(QStringLiteral("/photos/user_timeline.json"),
        Fields().add("id", id).htmlLite().add("count", count).add("since_id", sinceId).add("max_id", maxId));
    co_return decodeList<Status>(response, "photo timeline");
}

// The id is required here, so the query always starts with it, before format and mode.
QCoro::Task<QList<Status>> ApiClient::getContextTimeline(QString id)
{
    const Response response
        = co_await get(QStringLiteral("/statuses/context_timeline.json"), Fields().add("id", id).htmlLite());
    co_return decodeList<Status>(response, "context timeline");
}

// Pages by count and page number rather than by ids.
QCoro::Task<QList<Status>> ApiClient::getFavoritesTimeline(Text id, Number count, Number page)
{
    const Response response = co_await get(QStringLiteral("/favorites/list.json"),
        Fields().add("id", id).htmlLite().add("count", count).add("page", page));
    co_return decodeList<Status>(response, "favorites");
}

// The search text q is always sent, first in the query.
QCoro::Task<QList<Status>> ApiClient::searchPublicTimeline(QString q, Number count, Text sinceId, Text maxId)
{
    const Response response = co_await get(QStringLiteral("/search/public_timeline.json"),
        Fields().add("q", q).htmlLite().add("count", count).add("since_id", sinceId).add("max_id", maxId));
    co_return decodeList<Status>(response, "public search");
}

QCoro::Task<QList<Status>> ApiClient::searchUserTimeline(
    QString q, Text id, Number count, Text sinceId, Text maxId)
{
    const Response response = co_await get(QStringLiteral("/search/user_timeline.json"),
        Fields()
            .add("q", q)
            .add("id", id)
            .htmlLite()
            .add("count", count)
            .add("since_id", sinceId)
            .add("max_id", maxId));
    co_return decodeList<Status>(response, "user search");
}

// status is a plain QString that converts into the optional, so the status field is always in the
// form, even when the string is empty, and the request is multipart although no file is attached.
QCoro::Task<Status> ApiClient::postStatus(
    QString status, Text inReplyToStatusId, Text repostStatusId, Text location)
{
    const MultipartForm form = statusForm(status, inReplyToStatusId, repostStatusId, location);
    const Response response = co_await postMultipart(QStringLiteral("/statuses/update.json"), form);
    co_return decodeOne<Status>(response);
}

QCoro::Task<Status> ApiClient::uploadPhoto(
    QString photoPath, Text status, Text inReplyToStatusId, Text repostStatusId, Text location)
{
    // Reading first means an unreadable file throws before anything is sent, and the global pool
    // keeps the blocking read off this coroutine's thread.
    const QByteArray bytes = co_await runOnWorker(&readPhotoFile, photoPath);
    MultipartForm form = statusForm(status, inReplyToStatusId, repostStatusId, location);
    // The file part is named photo and carries only the file's own name, without its folders.
    form.setFile(QStringLiteral("photo"), lastPathComponent(photoPath), bytes);
    const Response response = co_await postMultipart(QStringLiteral("/photos/upload.json"), form);
    co_return decodeOne<Status>(response);
}

// The id goes both in the query, beside format and mode, and as the form body.
QCoro::Task<Status> ApiClient::deleteStatus(QString id)
{
    const Response response = co_await postForm(
        QStringLiteral("/statuses/destroy.json"), Fields().add("id", id).htmlLite(), Fields().add("id", id));
    co_return decodeOne<Status>(response);
}

QCoro::Task<Status> ApiClient::createFavorite(QString id)
{
    // The id becomes part of the path through pathSegment, and the query carries only format and
    // mode, with no body.
    const Response response = co_await postQuery(
        QStringLiteral("/favorites/create/%1.json").arg(pathSegment(id)), Fields().htmlLite());
    co_return decodeOne<Status>(response);
}

QCoro::Task<Status> ApiClient::deleteFavorite(QString id)
{
    // Mirrors createFavorite on the destroy path.
    const Response response = co_await postQuery(
        QStringLiteral("/favorites/destroy/%1.json").arg(pathSegment(id)), Fields().htmlLite());
    co_return decodeOne<Status>(response);
}

QCoro::Task<UserProfile> ApiClient::getUserProfile(QString id)
{
    // Only the id is sent, with no format or mode.
    const Response response = co_await get(QStringLiteral("/users/show.json"), Fields().add("id", id));
    co_return decodeOne<UserProfile>(response);
}

QCoro::Task<UserProfile> ApiClient::getAccountProfile()
{
    // The same endpoint with an empty query, so no id is given.
    const Response response = co_await get(QStringLiteral("/users/show.json"), Fields());
    co_return decodeOne<UserProfile>(response);
}

QCoro::Task<QList<UserProfile>> ApiClient::getFollowing(Text id, Number count, Number page)
{
    // An absent id, count or page is left out, so a call with none of them sends only format and
    // mode.
    const Response response = co_await get(QStringLiteral("/users/friends.json"),
        Fields().add("id", id).htmlLite().add("count", count).add("page", page));
    co_return decodeList<UserProfile>(response, "following");
}

QCoro::Task<QList<UserProfile>> ApiClient::getFollowers(Text id, Number count, Number page)
{
    const Response response = co_await get(QStringLiteral("/users/followers.json"),
        Fields().add("id", id).htmlLite().add("count", count).add("page", page));
    co_return decodeList<UserProfile>(response, "followers");
}

QCoro::Task<QList<UserProfile>> ApiClient::searchUsers(QString q, Number count, Number page)
{
    const Response response = co_await get(QStringLiteral("/search/users.json"),
        Fields().add("q", q).htmlLite().add("count", count).add("page", page));
    // Decoded through decodeUserSearch, which takes both the wrapped list and the bare list.
    co_return decodeUserSearch(response);
}

QCoro::Task<QList<UserProfile>> ApiClient::getBlocking(Number count, Number page)
{
    const Response response = co_await get(
        QStringLiteral("/blocks/blocking.json"), Fields().htmlLite().add("count", count).add("page", page));
    co_return decodeList<UserProfile>(response, "blocking");
}

QCoro::Task<QList<UserProfile>> ApiClient::getFriendshipRequests(Number count, Number page)
{
    const Response response = co_await get(QStringLiteral("/friendships/requests.json"),
        Fields().htmlLite().add("count", count).add("page", page));
    co_return decodeList<UserProfile>(response, "friendship requests");
}

// Both ids are always sent, source before target, and the answer decodes as one Friendship.
QCoro::Task<Friendship> ApiClient::getFriendship(QString sourceId, QString targetId)
{
    const Response response = co_await get(QStringLiteral("/friendships/show.json"),
        Fields().add("source_id", sourceId).add("target_id", targetId));
    co_return decodeOne<Friendship>(response);
}

QCoro::Task<UserProfile> ApiClient::createFriendship(QString id)
{
    // Not a coroutine itself: it hands back postUserForm's task, into whose frame the path and id
    // are moved.
    return postUserForm(QStringLiteral("/friendships/create.json"), std::move(id));
}

QCoro::Task<UserProfile> ApiClient::destroyFriendship(QString id)
{
    return postUserForm(QStringLiteral("/friendships/destroy.json"), std::move(id));
}

QCoro::Task<UserProfile> ApiClient::acceptFriendship(QString id)
{
    return postUserForm(QStringLiteral("/friendships/accept.json"), std::move(id));
}

QCoro::Task<UserProfile> ApiClient::denyFriendship(QString id)
{
    return postUserForm(QStringLiteral("/friendships/deny.json"), std::move(id));
}

QCoro::Task<UserProfile> ApiClient::createBlock(QString id)
{
    return postUserForm(QStringLiteral("/blocks/create.json"), std::move(id));
}

QCoro::Task<UserProfile> ApiClient::destroyBlock(QString id)
{
    return postUserForm(QStringLiteral("/blocks/destroy.json"), std::move(id));
}

QCoro::Task<QList<MessageThread>> ApiClient::getMessageThreads(Number count, Number page)
{
    // The only list read here that sends mode without format.
    const Response response = co_await get(QStringLiteral("/direct_messages/conversation_list.json"),
        Fields().add("mode", "lite").add("count", count).add("page", page));
    co_return decodeList<MessageThread>(response, "message threads");
}

QCoro::Task<QList<Message>> ApiClient::getMessages(QString id, Number count, Text sinceId, Text maxId)
{
    const Response response = co_await get(QStringLiteral("/direct_messages/conversation.json"),
        Fields()
            .add("id", id)
            .add("mode", "lite")
            .add("count", count)
            .add("since_id", sinceId)
            .add("max_id", maxId));
    co_return decodeList<Message>(response, "messages");
}

QCoro::Task<Message> ApiClient::sendMessage(QString user, QString text, Text inReplyToId)
{
    // Built once and sent twice, as the query and as the form body, so the message text travels in
    // both places; in_reply_to_id is left out when absent.
    const Fields fields
        = Fields().add("user", user).add("mode", "lite").add("text", text).add("in_reply_to_id", inReplyToId);
    const Response response = co_await postForm(QStringLiteral("/direct_messages/new.json"), fields, fields);
    co_return decodeOne<Message>(response);
}

QCoro::Task<Message> ApiClient::deleteMessage(QString id)
{
    // The id alone, again in both the query and the body.
    const Fields fields = Fields().add("id", id);
    const Response response
        = co_await postForm(QStringLiteral("/direct_messages/destroy.json"), fields, fields);
    co_return decodeOne<Message>(response);
}

QCoro::Task<Notification> ApiClient::getNotification()
{
    // A single object answer, and no parameters are sent.
    const Response response = co_await get(QStringLiteral("/account/notification.json"), Fields());
    co_return decodeOne<Notification>(response);
}

QCoro::Task<QList<SavedSearch>> ApiClient::getSavedSearches()
{
    const Response response = co_await get(QStringLiteral("/saved_searches/list.json"), Fields());
    // A list answer, requested with no parameters.
    co_return decodeList<SavedSearch>(response, "saved searches");
}

QCoro::Task<SavedSearch> ApiClient::createSavedSearch(QString query)
{
    const Fields fields = Fields().add("query", query);
    const Response response
        = co_await postForm(QStringLiteral("/saved_searches/create.json"), fields, fields);
    co_return decodeOne<SavedSearch>(response);
}

QCoro::Task<SavedSearch> ApiClient::deleteSavedSearch(qint64 id)
{
    // The 64-bit id goes out as decimal text, so 42 is sent as "42".
    const Fields fields = Fields().add("id", std::optional(QString::number(id)));
    const Response response
        = co_await postForm(QStringLiteral("/saved_searches/destroy.json"), fields, fields);
    co_return decodeOne<SavedSearch>(response);
}

QCoro::Task<Trends> ApiClient::getTrends()
{
    // Trends decode from one object, not from a list.
    const Response response = co_await get(QStringLiteral("/trends/list.json"), Fields());
    co_return decodeOne<Trends>(response);
}

} // namespace tavlo
