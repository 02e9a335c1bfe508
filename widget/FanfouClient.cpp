/*
 * Fetches one page of statuses for a widget source and turns it into BrowseStatus records.
 * sourceEndpoint picks the path and query. signedGet loads the account's tokens, signs the GET
 * with OAuth 1.0 HMAC-SHA1 and returns the body only for HTTP 200. decodePage rejects the whole
 * page if any element has a member of the wrong type. mapStatus then drops statuses with no id,
 * with no text after cleaning, or matched by the catalog filters.
 */
#include "FanfouClient.h"

#include "StatusText.h"

#include "common/JsonMembers.h"

#include "common/BuiltInKeys.h"
#include "common/HmacSha1.h"
#include "common/PercentEncoding.h"

#include <QCoroSignal>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <memory>

namespace tavlo {

namespace {

constexpr auto kPageSize = "20";

using jsonMembers::readObject;
using jsonMembers::readString;

// A false from any read fails the photo. When readObject leaves photo empty, out is left untouched
// and the read succeeds.
bool readPhoto(const QJsonObject& object, std::optional<FanfouClient::APIStatus::Photo>& out)
{
    std::optional<QJsonObject> photo;
    if (!readObject(object, "photo", photo))
        return false;
    if (!photo)
        return true;
    FanfouClient::APIStatus::Photo read;
    if (!readString(*photo, "imageurl", read.imageurl) || !readString(*photo, "thumburl", read.thumburl)
        || !readString(*photo, "largeurl", read.largeurl))
        return false;
    out = read;
    return true;
}

// Members of the user object are read only when it is present, and only the photo is read from
// repost_status.
std::optional<FanfouClient::APIStatus> decodeStatus(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    FanfouClient::APIStatus status;
    std::optional<QJsonObject> user;
    std::optional<QJsonObject> repost;
    if (!readString(object, "id", status.id) || !readString(object, "text", status.text)
        || !readString(object, "created_at", status.createdAt) || !readObject(object, "user", user)
        || !readPhoto(object, status.photo) || !readObject(object, "repost_status", repost)
        || !readString(object, "repost_status_id", status.repostStatusId)
        || !readString(object, "repost_user_id", status.repostUserId))
        return std::nullopt;
    if (user && (!readString(*user, "id", status.userId) || !readString(*user, "name", status.userName)))
        return std::nullopt;
    if (repost && !readPhoto(*repost, status.repostPhoto))
        return std::nullopt;
    return status;
}

// The status's own photo wins over the repost's, and within a photo the first present of imageurl,
// thumburl and largeurl wins. A photo with none of them gives "" even when the repost has one.
QString photoUrl(const FanfouClient::APIStatus& status)
{
    const std::optional<FanfouClient::APIStatus::Photo>& photo
        = status.photo ? status.photo : status.repostPhoto;
    if (!photo)
        return {};
    for (const std::optional<QString>& url : {photo->imageurl, photo->thumburl, photo->largeurl}) {
        if (url)
            return *url;
    }
    return {};
}

// An id list matches either the status or the status it reposts, and either the author or the
// reposted user.
bool filteredOut(const FanfouClient::APIStatus& status, const QString& text, const CatalogFilters& filters)
{
    const auto listed
        = [](const QStringList& list, const std::optional<QString>& id) { return id && list.contains(*id); };
    if (listed(filters.statusIds, status.id) || listed(filters.statusIds, status.repostStatusId)
        || listed(filters.userIds, status.userId) || listed(filters.userIds, status.repostUserId))
        return true;
    QStringList keywords;
    // Empty keywords are dropped because an empty alternative in the joined pattern would match
    // every text. For example, ["foo", "", "b.r"] becomes "foo|b.r".
    for (const QString& keyword : filters.keywords) {
        if (!keyword.isEmpty())
            keywords.append(keyword);
    }
    if (keywords.isEmpty())
        return false;
    // The keywords are patterns of their own; one that does not compile, or a
    // match that passes the engine's limits, filters nothing.
    const QRegularExpression pattern(keywords.join(u'|'));
    return pattern.isValid() && pattern.match(text).hasMatch();
}

} // namespace

// Text that is not JSON, a document that is not an array, or any element that fails decodeStatus
// rejects the page.
std::optional<QList<FanfouClient::APIStatus>> FanfouClient::APIStatus::decodePage(const QByteArray& body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    QList<APIStatus> page;
    for (const QJsonValue& value : document.array()) {
        std::optional<APIStatus> status = decodeStatus(value);
        if (!status)
            return std::nullopt;
        page.append(std::move(*status));
    }
    return page;
}

FanfouClient::FanfouClient(QNetworkAccessManager& network, CredentialLoader credentials, QUrl apiBase)
    : m_network(network)
    , m_credentials(std::move(credentials))
    , m_apiBase(std::move(apiBase))
{
}

// Every request asks for mode=lite and 20 statuses. The path is appended to the base's own path,
// so a base path "/api" gives "/api/statuses/user_timeline.json".
std::pair<QUrl, FanfouClient::Parameters> FanfouClient::sourceEndpoint(
    WidgetSourceKind kind, const QString& value) const
{
    Parameters parameters {{QStringLiteral("mode"), QStringLiteral("lite")},
        {QStringLiteral("count"), QLatin1String(kPageSize)}};
    QString path;
    switch (kind) {
    case WidgetSourceKind::Browse:
        path = QStringLiteral("/statuses/public_timeline.json");
        break;
    case WidgetSourceKind::Search:
        path = QStringLiteral("/search/public_timeline.json");
        parameters.emplace_back(QStringLiteral("q"), value);
        break;
    case WidgetSourceKind::User:
        path = QStringLiteral("/statuses/user_timeline.json");
        parameters.emplace_back(QStringLiteral("id"), value);
        break;
    }
    QUrl url = m_apiBase;
    url.setPath(url.path() + path);
    return {url, parameters};
}

QCoro::Task<std::optional<QList<BrowseStatus>>> FanfouClient::fetchStatuses(
    const WidgetSource& source, const CatalogFilters& filters)
{
    const auto [endpoint, parameters] = sourceEndpoint(source.kind, source.value);
    const std::optional<QByteArray> body = co_await signedGet(endpoint, parameters, source.accountId);
    if (!body)
        co_return std::nullopt;
    const std::optional<QList<APIStatus>> page = APIStatus::decodePage(*body);
    if (!page)
        co_return std::nullopt;
    // User timelines are shown unfiltered; browse and search pages pass through the catalog
    // filters.
    const bool applyFilters = source.kind != WidgetSourceKind::User;
    QList<BrowseStatus> statuses;
    for (const APIStatus& status : *page) {
        if (std::optional<BrowseStatus> mapped = mapStatus(status, applyFilters, filters))
            statuses.append(std::move(*mapped));
    }
    co_return statuses;
}

QCoro::Task<std::optional<QByteArray>> FanfouClient::signedGet(
    const QUrl& endpoint, const Parameters& parameters, const QString& accountId)
{
    // Credentials are loaded on every request. Missing tokens for this account, or an invalid
    // endpoint, end the request before any network use.
    const std::optional<WidgetCredentials> credentials = co_await m_credentials();
    const std::optional<WidgetCredentials::Tokens> tokens
        = credentials ? credentials->tokens(accountId) : std::nullopt;
    if (!tokens || !endpoint.isValid())
        co_return std::nullopt;
    QUrl url = endpoint;
    if (!parameters.empty()) {
        QStringList query;
        for (const auto& [name, value] : parameters)
            query.append(percentEncodeParameter(name) + u'=' + percentEncodeParameter(value));
        url.setQuery(query.join(u'&'), QUrl::StrictMode);
    }
    if (!url.isValid())
        co_return std::nullopt;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The signature covers the endpoint without its query, because the parameters are signed
    // separately as pairs.
    QUrl unsignedUrl = endpoint;
    unsignedUrl.setQuery(QString());
    QNetworkRequest request(url);
    request.setTransferTimeout(m_timeoutMilliseconds);
    // The signed headers go to the service's host only, never along a redirect.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setRawHeader("Authorization",
        oauthAuthorizationHeader(unsignedUrl, QStringLiteral("GET"), QStringLiteral("http"), parameters,
            builtInConsumerKey(), builtInConsumerSecret(), tokens->token, tokens->secret,
            makeNonce(now.toMSecsSinceEpoch()), QString::number(now.toSecsSinceEpoch()))
            .toUtf8());
    request.setRawHeader("Accept", "application/json");
    const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(
        m_network.get(request), [](QNetworkReply* r) { r->deleteLater(); });
    // Awaiting finished on a reply that has already finished would wait for a signal that has
    // already passed.
    if (!reply->isFinished())
        co_await qCoro(reply.get(), &QNetworkReply::finished);
    // Any status other than 200 gives nothing. Because redirects are not followed, this includes a
    // 3xx.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status != 200)
        co_return std::nullopt;
    co_return reply->readAll();
}

// The query parameters are merged into a QMap, and the OAuth ones are inserted last, so the OAuth
// value wins on a shared name. The pairs are then encoded and sorted again by encoded name. The
// base URL takes baseScheme and loses its query; a URL that is invalid or has no scheme is used as
// its string. The signature base is METHOD&enc(url)&enc(pairs), and the key is
// enc(consumerSecret)&enc(tokenSecret).
QString FanfouClient::oauthAuthorizationHeader(const QUrl& url, const QString& method,
    const QString& baseScheme, const Parameters& parameters, const QString& consumerKey,
    const QString& consumerSecret, const QString& token, const QString& tokenSecret, const QString& nonce,
    const QString& timestamp)
{
    const Parameters oauth {{QStringLiteral("oauth_consumer_key"), consumerKey},
        {QStringLiteral("oauth_nonce"), nonce},
        {QStringLiteral("oauth_signature_method"), QStringLiteral("HMAC-SHA1")},
        {QStringLiteral("oauth_timestamp"), timestamp}, {QStringLiteral("oauth_token"), token},
        {QStringLiteral("oauth_version"), QStringLiteral("1.0")}};
    QMap<QString, QString> merged;
    for (const auto& [name, value] : parameters)
        merged.insert(name, value);
    for (const auto& [name, value] : oauth)
        merged.insert(name, value);
    std::vector<std::pair<QString, QString>> encoded;
    for (auto it = merged.cbegin(); it != merged.cend(); ++it)
        encoded.emplace_back(percentEncodeParameter(it.key()), percentEncodeParameter(it.value()));
    std::stable_sort(
        encoded.begin(), encoded.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList pairs;
    for (const auto& [name, value] : encoded)
        pairs.append(name + u'=' + value);

    QString baseUrl = url.toString();
    if (url.isValid() && !url.scheme().isEmpty()) {
        QUrl base = url;
        base.setScheme(baseScheme);
        base.setQuery(QString());
        baseUrl = base.toString(QUrl::FullyEncoded);
    }
    const QString signatureBase = method.toUpper() + u'&' + percentEncodeParameter(baseUrl) + u'&'
        + percentEncodeParameter(pairs.join(u'&'));
    const QString key = percentEncodeParameter(consumerSecret) + u'&' + percentEncodeParameter(tokenSecret);
    const QString signature = QString::fromLatin1(hmacSha1Base64(key.toUtf8(), signatureBase.toUtf8()));

    // The header carries only the six OAuth fields plus the signature, sorted by name, each value
    // encoded and quoted, joined by ", ".
    Parameters header = oauth;
    header.emplace_back(QStringLiteral("oauth_signature"), signature);
    std::sort(header.begin(), header.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList fields;
    for (const auto& [name, value] : header)
        fields.append(name + QStringLiteral("=\"") + percentEncodeParameter(value) + u'"');
    return QStringLiteral("OAuth ") + fields.join(QStringLiteral(", "));
}

// The random part runs from 0 to 99999999 and is padded to 8 digits. For example, 1234 ms and a
// draw of 42 give "123400000042".
QString FanfouClient::makeNonce(qint64 millisecondsSinceEpoch)
{
    return QString::number(millisecondsSinceEpoch)
        + QString::number(QRandomGenerator::system()->bounded(100000000)).rightJustified(8, u'0');
}

// A missing user id or name maps to "", and a missing createdAt maps to 0.
std::optional<BrowseStatus> FanfouClient::mapStatus(
    const APIStatus& status, bool applyFilters, const CatalogFilters& filters)
{
    if (!status.id || !status.text)
        return std::nullopt;
    const QString text = statusText::cleanStatusText(*status.text);
    if (text.isEmpty())
        return std::nullopt;
    if (applyFilters && filteredOut(status, text, filters))
        return std::nullopt;
    return BrowseStatus {*status.id, text, status.userName.value_or(QString()),
        status.userId.value_or(QString()), status.createdAt ? parseCreatedAt(*status.createdAt) : 0.0,
        photoUrl(status)};
}

// The wall time is read as UTC and then the offset is removed. "+0800" is (8 × 60 + 0) × 60 =
// 28800 s subtracted, while "-0530" adds 19800 s. An unknown month name gives index -1, so month
// 0, so 0. The weekday is matched but not checked against the date.
double FanfouClient::parseCreatedAt(const QString& text)
{
    static const QRegularExpression format(
        QStringLiteral("^(Mon|Tue|Wed|Thu|Fri|Sat|Sun) ([A-Z][a-z]{2}) (\\d{2}) (\\d{2}):(\\d{2}):(\\d{2}) "
                       "([+-])(\\d{2})(\\d{2}) (\\d{4})$"));
    static const QStringList months {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"),
        QStringLiteral("Apr"), QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("Jul"),
        QStringLiteral("Aug"), QStringLiteral("Sep"), QStringLiteral("Oct"), QStringLiteral("Nov"),
        QStringLiteral("Dec")};
    const QRegularExpressionMatch match = format.match(text);
    if (!match.hasMatch())
        return 0;
    const int month = int(months.indexOf(match.captured(2))) + 1;
    const QDate date(match.captured(10).toInt(), month, match.captured(3).toInt());
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt());
    if (month == 0 || !date.isValid() || !time.isValid())
        return 0;
    const int offsetSeconds = (match.captured(8).toInt() * 60 + match.captured(9).toInt()) * 60;
    const qint64 local = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();
    return double(local - (match.captured(7) == u"-" ? -offsetSeconds : offsetSeconds) * qint64(1000));
}

} // namespace tavlo
