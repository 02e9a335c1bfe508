#pragma once

#include "BrowseFeed.h"

#include "common/WidgetCatalog.h"
#include "common/WidgetCredentials.h"
#include "common/WidgetSource.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QNetworkAccessManager;

namespace tavlo {

// The widget's own small client of the service: one signed GET of one page
// of statuses for one source, mapped to BrowseStatus records. Every failure
// gives nothing; the caller keeps what it showed.
class FanfouClient {
public:
    // Query parameters in the order they are added.
    using Parameters = std::vector<std::pair<QString, QString>>;
    // The shared tokens, read afresh for every request; nothing when unreadable.
    using CredentialLoader = std::function<QCoro::Task<std::optional<WidgetCredentials>>()>;

    static constexpr int kTimeoutMilliseconds = 12000;

    // The part of a service status the widget reads. A member of the wrong
    // JSON type fails the whole page.
    struct APIStatus {
        struct Photo {
            std::optional<QString> imageurl;
            std::optional<QString> thumburl;
            std::optional<QString> largeurl;
        };
        std::optional<QString> id;
        std::optional<QString> text;
        std::optional<QString> createdAt;
        std::optional<QString> userId;
        std::optional<QString> userName;
        std::optional<Photo> photo;
        std::optional<Photo> repostPhoto;
        std::optional<QString> repostStatusId;
        std::optional<QString> repostUserId;

        static std::optional<QList<APIStatus>> decodePage(const QByteArray& body);
    };

    FanfouClient(QNetworkAccessManager& network, CredentialLoader credentials, QUrl apiBase);

    // 12 seconds unless a test needs a shorter wait.
    void setTimeout(int milliseconds) { m_timeoutMilliseconds = milliseconds; }

    QCoro::Task<std::optional<QList<BrowseStatus>>> fetchStatuses(
        const WidgetSource& source, const CatalogFilters& filters);

    QCoro::Task<std::optional<QByteArray>> signedGet(
        const QUrl& endpoint, const Parameters& parameters, const QString& accountId);

    std::pair<QUrl, Parameters> sourceEndpoint(WidgetSourceKind kind, const QString& value) const;

    // The seven OAuth parameters, sorted, values strictly encoded; where a
    // query parameter shares an OAuth name, the OAuth value is signed.
    static QString oauthAuthorizationHeader(const QUrl& url, const QString& method, const QString& baseScheme,
        const Parameters& parameters, const QString& consumerKey, const QString& consumerSecret,
        const QString& token, const QString& tokenSecret, const QString& nonce, const QString& timestamp);

    // Milliseconds since 1970 followed by random digits, so two widgets
    // refreshing in the same millisecond never sign alike.
    static QString makeNonce(qint64 millisecondsSinceEpoch);

    static std::optional<BrowseStatus> mapStatus(
        const APIStatus& status, bool applyFilters, const CatalogFilters& filters);

    // "Sun Mar 29 02:30:00 +0800 2026" in milliseconds since 1970, or 0.
    static double parseCreatedAt(const QString& text);

private:
    QNetworkAccessManager& m_network;
    CredentialLoader m_credentials;
    QUrl m_apiBase;
    int m_timeoutMilliseconds = kTimeoutMilliseconds;
};

} // namespace tavlo
