/*
 * Runs each HTTP request through a libcurl easy handle on a small shared worker pool, and turns
 * the result into a Response or an HttpError. fetch strips the caller-thread parts from the
 * options, passes cancellation in as a shared flag and progress as a queued forwarder, then awaits
 * perform on a worker. perform sets up the handle and runs the blocking transfer. collectHeader
 * and collectBody fill an Outcome, while watchTransfer enforces cancellation and the send and
 * receive time-outs through the Transfer it shares with perform. Back on the caller's side, fetch
 * ranks the Outcome's failure signals and throws the first that applies, or returns the response
 * for any status.
 */
#include "data/http/curl/CurlTransport.h"

#include "core/util/RunOnWorker.h"
#include "data/http/CancelHandle.h"
#include "data/http/HttpError.h"

#include <QThreadPool>

#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>

namespace tavlo {
namespace {

using Kind = HttpError::Kind;
using Clock = std::chrono::steady_clock;

// What one transfer brought back, handed from the worker thread to the caller.
struct Outcome {
    // libcurl's result for the whole transfer: CURLE_OK whenever a complete answer arrived,
    // whatever its HTTP status.
    CURLcode code = CURLE_OK;
    QString errorText;
    // Set only when watchTransfer aborted the transfer for a send or receive time-out; a connect
    // time-out shows up in code instead.
    std::optional<Kind> timedOut;
    bool cancelled = false;
    // True once a connection was made or a status line was seen. fetch uses it to tell a connect
    // time-out from a later failure, and to mark that the request may have reached the server.
    bool connected = false;
    // Taken from the latest status line, so an interim response's code is replaced by the final
    // one.
    std::optional<int> status;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
};

// The progress callback's view of one transfer: the send and receive
// time-outs, the caller's cancellation and its progress report.
struct Transfer {
    CURL* handle = nullptr;
    CancelHandle::Flag cancelled;
    RequestOptions::ProgressReport reportProgress;
    // Starts at -1 so the first callback reports once, even at 0 bytes; after that a report goes
    // out only when the byte count has moved.
    curl_off_t reportedDownload = -1;
    qint64 uploadSize = 0;
    std::chrono::milliseconds sendTimeout {0};
    std::chrono::milliseconds receiveTimeout {0};
    // Set at the first callback after libcurl reports a connect time; the send time-out counts
    // from here.
    std::optional<Clock::time_point> connectedAt;
    // Restarted whenever the downloaded count changes, so the receive time-out measures a stall,
    // not the whole download.
    std::optional<Clock::time_point> receivingSince;
    curl_off_t lastDownloaded = 0;
    std::optional<Kind> timedOut;
    bool wasCancelled = false;
};

// Created on first use and kept for the program's life. At most 8 transfers block at once; further
// fetches wait for a free thread.
QThreadPool& curlWorkers()
{
    static QThreadPool* pool = [] {
        auto* threads = new QThreadPool();
        threads->setMaxThreadCount(8);
        return threads;
    }();
    return *pool;
}

size_t collectBody(char* data, size_t size, size_t count, void* user)
{
    // libcurl hands over at most its receive buffer (a few megabytes) at once.
    const size_t bytes = size * count;
    static_cast<Outcome*>(user)->body.append(data, qsizetype(bytes));
    return bytes;
}

size_t collectHeader(char* data, size_t size, size_t count, void* user)
{
    auto* outcome = static_cast<Outcome*>(user);
    // Trimmed, so the CRLF ending is dropped and the blank line closing the block becomes empty;
    // having no colon, that line is then skipped.
    const QByteArray line = QByteArray(data, qsizetype(size * count)).trimmed();
    if (line.startsWith("HTTP/")) {
        // A new response begins (after 100 Continue, for instance): forget the earlier headers.
        outcome->headers.clear();
        // The second space-separated word is the code, so "HTTP/1.1 404 Not Found" gives 404; a
        // line without one gives 0.
        outcome->status = line.split(' ').value(1).toInt();
        return size * count;
    }
    const qsizetype colon = line.indexOf(':');
    // colon > 0 skips lines with no name before the colon; names are stored lower-cased.
    if (colon > 0)
        outcome->headers.append({line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed()});
    return size * count;
}

// Returning nonzero aborts the transfer with CURLE_ABORTED_BY_CALLBACK. The flags set here are
// what tell fetch why it was aborted.
int watchTransfer(
    void* user, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t, curl_off_t uploaded)
{
    auto* transfer = static_cast<Transfer*>(user);
    // Checked first and before any connection exists, so a cancelled request also stops while it
    // is still resolving or connecting.
    if (transfer->cancelled && transfer->cancelled->load()) {
        transfer->wasCancelled = true;
        return 1;
    }
    if (transfer->reportProgress && downloaded != transfer->reportedDownload) {
        transfer->reportedDownload = downloaded;
        // A total of 0 means libcurl does not know the size yet, and it is passed on as -1.
        transfer->reportProgress(qint64(downloaded), downloadTotal > 0 ? qint64(downloadTotal) : -1);
    }
    const auto now = Clock::now();
    // Until libcurl reports a connect time, neither the send nor the receive time-out runs;
    // connecting is bounded only by CURLOPT_CONNECTTIMEOUT_MS.
    if (!transfer->connectedAt) {
        curl_off_t connectTime = 0;
        curl_easy_getinfo(transfer->handle, CURLINFO_CONNECT_TIME_T, &connectTime);
        if (connectTime <= 0)
            return 0;
        transfer->connectedAt = now;
    }
    // While the body is still going out, the send time-out counts total time since connecting, not
    // a stall. With 30 s and an upload still unfinished 31 s after connecting, the transfer aborts
    // as SendTimeout. timedOut is cleared on every other outcome of this check.
    if (uploaded < transfer->uploadSize) {
        const bool expired
            = transfer->sendTimeout.count() > 0 && now - *transfer->connectedAt > transfer->sendTimeout;
        transfer->timedOut = expired ? std::optional(Kind::SendTimeout) : std::nullopt;
        return expired ? 1 : 0;
    }
    // The first call after the upload finished, and any call in which bytes arrived, restart the
    // stall clock.
    if (!transfer->receivingSince || downloaded != transfer->lastDownloaded) {
        transfer->receivingSince = now;
        transfer->lastDownloaded = downloaded;
        return 0;
    }
    // No new bytes since receivingSince: with a 20 s receive time-out, a transfer stuck at 4096
    // bytes for more than 20 s aborts as ReceiveTimeout. A zero time-out turns the check off.
    const bool expired
        = transfer->receiveTimeout.count() > 0 && now - *transfer->receivingSince > transfer->receiveTimeout;
    transfer->timedOut = expired ? std::optional(Kind::ReceiveTimeout) : std::nullopt;
    return expired ? 1 : 0;
}

// Runs on a worker: the options carry neither cancel handle nor progress
// report, which belong to the caller's thread; the transfer gets their
// thread-safe stand-ins instead.
Outcome perform(const RequestOptions& options, CancelHandle::Flag cancelled,
    RequestOptions::ProgressReport reportProgress)
{
    const QByteArray& method = options.method;
    const QByteArray& body = options.body;
    Outcome outcome;
    // Freed with curl_easy_cleanup on every return path.
    const std::unique_ptr<CURL, void (*)(CURL*)> handle(curl_easy_init(), curl_easy_cleanup);
    curl_slist* headerList = nullptr;
    for (const auto& [name, value] : options.headers) {
        // Without a body, a Content-Type header given by the caller is left out.
        if (body.isEmpty() && name.compare("Content-Type", Qt::CaseInsensitive) == 0)
            continue;
        headerList = curl_slist_append(headerList, QByteArray(name + ": " + value).constData());
    }
    // With a body and no Content-Type from the caller, the options' contentType is sent instead.
    if (!body.isEmpty() && options.header("Content-Type").isEmpty())
        headerList
            = curl_slist_append(headerList, QByteArray("Content-Type: " + options.contentType).constData());
    // No "Expect: 100-continue" round trip before bodies.
    headerList = curl_slist_append(headerList, "Expect:");
    // Owns the list from here on. libcurl reads it during curl_easy_perform without copying it, so
    // it must stay alive until the transfer ends.
    const std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers(headerList, curl_slist_free_all);

    Transfer transfer;
    transfer.handle = handle.get();
    transfer.cancelled = std::move(cancelled);
    transfer.reportProgress = std::move(reportProgress);
    transfer.uploadSize = body.size();
    transfer.sendTimeout = options.sendTimeout;
    transfer.receiveTimeout = options.receiveTimeout;

    // libcurl writes its detailed message here, so the buffer must stay alive while the handle
    // uses it.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    const QByteArray urlText = options.uri().toEncoded();
    CURL* curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, urlText.constData());
    // Stops libcurl from using signals for its time-outs, which a multithreaded program needs.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // An empty string makes libcurl offer every encoding it supports and decode the answer, so
    // body receives decoded bytes.
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collectBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &outcome);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, collectHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &outcome);
    // Progress callbacks are off by default; watchTransfer needs them for cancellation and for
    // both time-outs.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, watchTransfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    // A zero connect time-out leaves libcurl's default in place.
    if (options.connectTimeout.count() > 0)
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(options.connectTimeout.count()));
    // A GET without a body is sent as a plain GET. HEAD asks for headers only, even when a body is
    // set. Every other method, and a GET carrying a body, sends the body under the given method
    // name.
    if (method == "GET" && body.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    } else if (method == "HEAD") {
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    } else {
        // libcurl does not copy POSTFIELDS, so the body must stay valid until curl_easy_perform
        // returns; the options reference keeps it alive.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.constData());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.constData());
    }

    // Blocks this worker until the transfer completes, fails, or watchTransfer aborts it.
    outcome.code = curl_easy_perform(curl);
    // Prefers libcurl's specific message from the error buffer and falls back to the generic text
    // for the code.
    outcome.errorText = QString::fromUtf8(errorBuffer[0] ? errorBuffer : curl_easy_strerror(outcome.code));
    outcome.timedOut = transfer.timedOut;
    outcome.cancelled = transfer.wasCancelled;
    curl_off_t connectTime = 0;
    curl_easy_getinfo(curl, CURLINFO_CONNECT_TIME_T, &connectTime);
    // A status line also counts as connected, since it can only come from the server.
    outcome.connected = connectTime > 0 || outcome.status.has_value();
    return outcome;
}

// The libcurl codes that fetch reports as BadCertificate: failures in TLS setup, certificate
// verification, key pinning and the TLS engine.
bool isTlsFailure(CURLcode code)
{
    switch (code) {
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CLIENTCERT:
    case CURLE_USE_SSL_FAILED:
        return true;
    default:
        return false;
    }
}

} // namespace

// curl_global_init must run once before any easy handle is made. call_once keeps concurrent
// constructions from racing on it, and every later transport skips it.
CurlTransport::CurlTransport()
{
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

QCoro::Task<Response> CurlTransport::fetch(RequestOptions options)
{
    // A request that is already cancelled throws before a worker thread is taken.
    if (options.isCancelled())
        throw HttpError::cancelled(options);
    // Progress reaches the caller through its own thread's event loop, and
    // none is delivered once this transfer has returned.
    QObject caller;
    RequestOptions::ProgressReport reportProgress;
    if (options.onReceiveProgress) {
        // Runs on the worker thread but only posts the report to caller, so the user's callback
        // runs on the thread that called fetch.
        reportProgress = [&caller, report = options.onReceiveProgress](qint64 received, qint64 total) {
            QMetaObject::invokeMethod(
                &caller, [report, received, total] { report(received, total); }, Qt::QueuedConnection);
        };
    }
    // The worker gets a copy without the cancel handle and the callback, which belong to the
    // caller's thread; the flag and the forwarder take their place.
    RequestOptions workerOptions = options;
    workerOptions.cancelHandle.reset();
    workerOptions.onReceiveProgress = nullptr;
    // With no cancel handle the flag is null, which watchTransfer treats as never cancelled.
    const CancelHandle::Flag cancelled = options.cancelHandle ? options.cancelHandle->flag() : nullptr;
    const Outcome outcome
        = co_await runOnWorker(&curlWorkers(), &perform, std::move(workerOptions), cancelled, reportProgress);

    Response response;
    response.statusCode = outcome.status;
    response.headers = outcome.headers;
    response.body = outcome.body;
    response.request = options;
    // Failures are checked in a fixed order: cancellation, then a send or receive time-out, then a
    // connect time-out, then TLS, then any other libcurl error. The first two rely on flags from
    // watchTransfer, because all of its aborts share the code CURLE_ABORTED_BY_CALLBACK.
    if (outcome.cancelled)
        throw HttpError::cancelled(options);
    if (outcome.timedOut)
        throw HttpError(*outcome.timedOut, options, HttpError::kindName(*outcome.timedOut));
    // A libcurl time-out before any connection is a connect time-out; one that happens after
    // connecting falls through to ConnectionError.
    if (outcome.code == CURLE_OPERATION_TIMEDOUT && !outcome.connected)
        throw HttpError(Kind::ConnectionTimeout, options, outcome.errorText);
    if (isTlsFailure(outcome.code))
        throw HttpError(Kind::BadCertificate, options, outcome.errorText);
    if (outcome.code != CURLE_OK) {
        HttpError failure(Kind::ConnectionError, options, outcome.errorText);
        // Tells the caller whether the request may already have reached the server.
        failure.mayHaveReachedServer = outcome.connected;
        throw failure;
    }
    co_return response;
}

} // namespace tavlo
