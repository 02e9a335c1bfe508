#include "data/http/NetworkAccessTransport.h"

#include "data/http/CancelHandle.h"
#include "data/http/HttpError.h"
#include "data/http/OneShotBodyDevice.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <optional>

namespace tavlo {
namespace {

using Kind = HttpError::Kind;

// Failures in which the request cannot have reached the server.
bool failedBeforeConnecting(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
        return true;
    default:
        return false;
    }
}

// Starts a single-shot timer when limit is positive.
void arm(QTimer& timer, std::chrono::milliseconds limit)
{
    if (limit.count() > 0)
        timer.start(limit);
}

} // namespace

NetworkAccessTransport::NetworkAccessTransport(std::chrono::milliseconds idleTimeout)
    : m_manager(std::make_unique<QNetworkAccessManager>())
    , m_idleTimeout(idleTimeout)
{
}

NetworkAccessTransport::~NetworkAccessTransport()
{
    // The last owner may let go while one of the manager's replies is still
    // emitting finished (the fallback swaps transports from there): delete
    // the manager, and with it its replies, only once that has returned.
    m_manager.release()->deleteLater();
}

QCoro::Task<Response> NetworkAccessTransport::fetch(RequestOptions options)
{
    if (options.isCancelled())
        throw HttpError::cancelled(options);
    QNetworkRequest request(options.uri());
    for (const auto& [name, value] : options.headers)
        request.setRawHeader(name, value);
    if (!options.body.isEmpty() && options.header("Content-Type").isEmpty())
        request.setRawHeader("Content-Type", options.contentType);
    // The client follows redirects itself, signing each hop for its own URL.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

    QNetworkReply* started = nullptr;
    if (options.method == "GET") {
        started = m_manager->sendCustomRequest(request, options.method, options.body);
    } else {
        // Every other request, an empty one too, has a body that cannot be
        // rewound, so the manager cannot resend it after a dropped connection.
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        request.setHeader(QNetworkRequest::ContentLengthHeader, options.body.size());
        auto* body = new OneShotBodyDevice(options.body);
        started = m_manager->sendCustomRequest(request, options.method, body);
        body->setParent(started);
    }
    // Only the connections made here (the reply is their context) go: an
    // aborted reply tells its network thread to stop only after it finished,
    // through a connection of its own that must outlive this transfer.
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(started, [](QNetworkReply* r) {
        r->disconnect(r);
        r->deleteLater();
    });

    std::optional<Kind> timedOut;
    bool tlsFailed = false;
    // Shared with the queued abort, which may arrive after this transfer ended.
    const auto cancelled = std::make_shared<bool>(false);
    if (options.cancelHandle) {
        // Queued: whoever cancels (a page being destroyed, say) is not
        // re-entered by the failing request.
        QObject::connect(
            options.cancelHandle.get(), &CancelHandle::cancelled, reply.get(),
            [target = reply.get(), cancelled] {
                *cancelled = true;
                target->abort();
            },
            Qt::QueuedConnection);
    }
    QTimer idle, connecting, sending, receiving;
    for (QTimer* timer : {&idle, &connecting, &sending, &receiving})
        timer->setSingleShot(true);
    const auto expire = [&reply, &timedOut](Kind kind) {
        return [&reply, &timedOut, kind] {
            timedOut = kind;
            reply->abort();
        };
    };
    QObject::connect(&idle, &QTimer::timeout, expire(Kind::ReceiveTimeout));
    QObject::connect(&connecting, &QTimer::timeout, expire(Kind::ConnectionTimeout));
    QObject::connect(&sending, &QTimer::timeout, expire(Kind::SendTimeout));
    QObject::connect(&receiving, &QTimer::timeout, expire(Kind::ReceiveTimeout));

    arm(idle, m_idleTimeout);
    // The reply tells nothing when a request without a body has gone, so
    // there the connect limit lasts until the answer begins. The client
    // never sets one here: NativeTimeoutFixAdapter clears it.
    arm(connecting, options.connectTimeout);
    // Without a body there is nothing to send: the wait for the answer begins at once.
    if (options.body.isEmpty())
        arm(receiving, options.receiveTimeout);
    const auto requestSent = [&] {
        connecting.stop();
        sending.stop();
        arm(receiving, options.receiveTimeout);
    };
    // The reply's own totals and its requestSent signal follow the chunks
    // handed to the socket, not the body: only the body's size tells when
    // it has all gone. The send limit runs from its first byte on, whether
    // or not a connect limit ran before (the system transport keeps none).
    const qint64 bodySize = options.body.size();
    bool sendingStarted = false;
    QObject::connect(reply.get(), &QNetworkReply::uploadProgress, reply.get(), [&](qint64 sent, qint64) {
        arm(idle, m_idleTimeout);
        if (bodySize == 0 || sent <= 0)
            return;
        if (!sendingStarted) {
            sendingStarted = true;
            connecting.stop();
            arm(sending, options.sendTimeout);
        }
        if (sent >= bodySize)
            requestSent();
    });
    // Once the request line has gone the connection stands; with a body the
    // wait for the answer begins only after its last byte.
    QObject::connect(reply.get(), &QNetworkReply::requestSent, reply.get(), [&] {
        if (bodySize == 0)
            requestSent();
        else
            connecting.stop();
    });
    QObject::connect(
        reply.get(), &QNetworkReply::downloadProgress, reply.get(), [&](qint64 received, qint64 total) {
            arm(idle, m_idleTimeout);
            connecting.stop();
            sending.stop();
            arm(receiving, options.receiveTimeout);
            if (options.onReceiveProgress)
                options.onReceiveProgress(received, total);
        });
    QObject::connect(reply.get(), &QNetworkReply::sslErrors, reply.get(), [&] { tlsFailed = true; });

    co_await reply.get();

    Response response;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid())
        response.statusCode = status.toInt();
    for (const auto& [name, value] : reply->rawHeaderPairs())
        response.headers.append({name.toLower(), value});
    if (reply->isOpen())
        response.body = reply->readAll();
    response.request = options;

    const QNetworkReply::NetworkError error = reply->error();
    if (timedOut)
        throw HttpError(*timedOut, options, HttpError::kindName(*timedOut));
    if (*cancelled)
        throw HttpError::cancelled(options);
    if (tlsFailed || error == QNetworkReply::SslHandshakeFailedError)
        throw HttpError(Kind::BadCertificate, options, reply->errorString());
    if (response.statusCode)
        co_return response;
    if (error == QNetworkReply::OperationCanceledError)
        throw HttpError(Kind::Cancelled, options, reply->errorString());
    HttpError failure(Kind::Unknown, options, reply->errorString());
    failure.mayHaveReachedServer = !failedBeforeConnecting(error);
    failure.raisedByTransport = true;
    throw failure;
}

} // namespace tavlo
