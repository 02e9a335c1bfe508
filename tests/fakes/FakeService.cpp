/*
 * Runs a fake HTTP server for tests on a loopback TCP port. accept registers each connection, and
 * readFrom buffers its bytes until one whole request (headers plus a Content-Length or chunked
 * body) has arrived, then parses it into a FakeRequest. handle records, logs and announces the
 * request, then sends the answer chosen by answerFor, either at once or after the answer's delay.
 * answerFor serves media pictures, checks signatures and nonces unless the path is allowed
 * unsigned, and defers to nextAnswer, which prefers answers queued by setAnswers over fixture
 * routes. Every answer closes its connection, so each connection carries one request.
 */
#include "FakeService.h"

#include "FakeMedia.h"

#include "common/BuiltInKeys.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <utility>

namespace tavlo::fake {
namespace {

// A missing or unreadable file gives an empty map, as does a document that is not an object;
// values that are not strings become empty secrets.
QHash<QString, QString> readTokenSecrets(const QString& path)
{
    QHash<QString, QString> secrets;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return secrets;
    const QJsonObject tokens = QJsonDocument::fromJson(file.readAll()).object();
    for (auto it = tokens.begin(); it != tokens.end(); ++it)
        secrets.insert(it.key(), it.value().toString());
    return secrets;
}

// Only the method is upper-cased, so paths match case-sensitively; e.g. "get" and "/x" give "GET
// /x".
QByteArray routeKey(const QByteArray& method, const QByteArray& path)
{
    return method.toUpper() + ' ' + path;
}

// Unlisted statuses get the generic phrase "Status", but their own code still goes on the status
// line.
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 307:
        return "Temporary Redirect";
    case 308:
        return "Permanent Redirect";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// Keys come out sorted, e.g. {"error":"Not found","request":"/x"}.
FakeAnswer serviceError(int status, const FakeRequest& request, const QString& message)
{
    return FakeAnswer::json(status,
        QJsonDocument(QJsonObject {{QStringLiteral("request"), QString::fromUtf8(request.path)},
            {QStringLiteral("error"), message}}));
}

} // namespace

// A fixture route matches a request when the method and path are equal and every query condition
// holds.
struct FakeService::Route {
    QByteArray method;
    QByteArray path;
    QList<QPair<QString, QString>> query;
    FakeAnswer answer;

    bool matches(const FakeRequest& request) const
    {
        if (method != request.method || path != request.path)
            return false;
        // Each condition goes through queryParameter, so the last value of a repeated name counts,
        // and a condition with an empty value also matches an absent parameter.
        return std::all_of(query.begin(), query.end(), [&](const auto& condition) {
            return request.queryParameter(condition.first) == condition.second;
        });
    }
};

// One client connection: the bytes received so far of its one request.
struct FakeService::Connection {
    QByteArray buffer;
    // Ensures at most one 100 Continue is written, however many reads arrive before the body.
    bool continueSent = false;
};

// The signature check receives the built-in consumer credentials and the token secrets from the
// tokens file; if that file is missing, it gets no token secrets.
FakeService::FakeService(QObject* parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
    , m_signatureCheck(builtInConsumerKey(), builtInConsumerSecret(), readTokenSecrets(defaultTokensFile()))
{
    connect(m_server, &QTcpServer::newConnection, this, &FakeService::accept);
    QString problem;
    // A failed load only warns; the service still runs, just without fixture routes.
    if (!loadFixtures(defaultFixturesFolder(), &problem))
        qWarning("FakeService: fixture routes not loaded: %s", qPrintable(problem));
}

FakeService::~FakeService() = default;

QString FakeService::defaultFixturesFolder()
{
    return QStringLiteral(TAVLO_FAKE_SERVICE_DIR "/fixtures");
}

// qFatal ends the run when the file is missing; the JSON is parsed and written back compact, so
// the bytes sent can differ from the file's.
FakeAnswer FakeService::recordedAnswer(const QString& file)
{
    QFile body(QDir(defaultFixturesFolder()).filePath(QStringLiteral("answers/") + file));
    if (!body.open(QIODevice::ReadOnly))
        qFatal("FakeService: no recorded answer %s", qPrintable(file));
    return FakeAnswer::json(200, QJsonDocument::fromJson(body.readAll()));
}

QString FakeService::defaultTokensFile()
{
    return QStringLiteral(TAVLO_FAKE_SERVICE_DIR "/tokens.json");
}

bool FakeService::listen(quint16 port)
{
    // Binds only to the loopback interface.
    return m_server->listen(QHostAddress::LocalHost, port);
}

quint16 FakeService::port() const
{
    // Zero until listen has succeeded.
    return m_server->serverPort();
}

QUrl FakeService::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port()));
}

void FakeService::setAnswers(
    const QByteArray& method, const QByteArray& path, const QList<FakeAnswer>& answers)
{
    // insert replaces any earlier list for the same method and path, so the turn-taking starts
    // over.
    m_answers.insert(routeKey(method, path), answers);
}

void FakeService::setAnswer(const QByteArray& method, const QByteArray& path, FakeAnswer answer)
{
    // A single answer, which then repeats for every request.
    setAnswers(method, path, {std::move(answer)});
}

void FakeService::allowUnsigned(const QByteArray& path)
{
    m_unsignedPaths.insert(path);
}

QList<FakeRequest> FakeService::requestsTo(const QByteArray& path) const
{
    QList<FakeRequest> matching;
    std::copy_if(m_requests.begin(), m_requests.end(), std::back_inserter(matching),
        [&](const FakeRequest& request) { return request.path == path; });
    return matching;
}

// Requests without a nonce all count as one under the empty nonce, and resends with the same nonce
// count once.
int FakeService::signedAttemptsTo(const QByteArray& path) const
{
    QSet<QString> nonces;
    for (const FakeRequest& request : m_requests) {
        if (request.path == path)
            nonces.insert(request.oauthParameter(QStringLiteral("oauth_nonce")));
    }
    return int(nonces.size());
}

bool FakeService::loadFixtures(const QString& folder, QString* problem)
{
    QList<Route> routes;
    const QDir dir(folder);
    // Files are read in name order; the stable sort below keeps that order among routes with
    // equally many conditions, so an earlier file's route wins a tie.
    for (const QString& name : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        QJsonParseError parseError;
        // A file that cannot be opened, or invalid JSON, yields a null document, which fails the
        // array test below.
        const QJsonDocument document = file.open(QIODevice::ReadOnly)
            ? QJsonDocument::fromJson(file.readAll(), &parseError)
            : QJsonDocument();
        if (!document.isArray()) {
            if (problem)
                *problem = name + QStringLiteral(": not a JSON array of routes");
            return false;
        }
        const QJsonArray entries = document.array();
        // A non-object entry becomes an empty object, which then stops the load as a route without
        // a path.
        for (const QJsonValue value : entries) {
            const QJsonObject object = value.toObject();
            Route route;
            // The method defaults to GET and is upper-cased; matches compares it with the method
            // exactly as the request sent it.
            route.method
                = object.value(QLatin1String("method")).toString(QStringLiteral("GET")).toUpper().toUtf8();
            route.path = object.value(QLatin1String("path")).toString().toUtf8();
            const QJsonObject query = object.value(QLatin1String("query")).toObject();
            for (auto it = query.begin(); it != query.end(); ++it)
                route.query.append({it.key(), it.value().toString()});
            const int status = object.value(QLatin1String("status")).toInt(200);
            // Body sources are checked in order: bodyFile is read raw and labelled JSON, then text
            // is sent as plain text, and otherwise body is sent as compact JSON.
            if (object.contains(QLatin1String("bodyFile"))) {
                // bodyFile is resolved relative to the fixture folder.
                QFile body(dir.filePath(object.value(QLatin1String("bodyFile")).toString()));
                if (!body.open(QIODevice::ReadOnly)) {
                    if (problem)
                        *problem = name + QStringLiteral(": cannot read ") + body.fileName();
                    return false;
                }
                route.answer = FakeAnswer::text(status, body.readAll(), "application/json; charset=utf-8");
            } else if (object.contains(QLatin1String("text"))) {
                route.answer
                    = FakeAnswer::text(status, object.value(QLatin1String("text")).toString().toUtf8());
            } else {
                route.answer = FakeAnswer::json(
                    status, QJsonDocument::fromVariant(object.value(QLatin1String("body")).toVariant()));
            }
            const QJsonObject headers = object.value(QLatin1String("headers")).toObject();
            // Each fixture header replaces any earlier one of the same name, regardless of case,
            // so a route can override the Content-Type its factory set.
            for (auto it = headers.begin(); it != headers.end(); ++it) {
                auto& list = route.answer.headers;
                list.erase(std::remove_if(list.begin(), list.end(),
                               [&](const auto& header) {
                                   return header.first.compare(it.key().toUtf8(), Qt::CaseInsensitive) == 0;
                               }),
                    list.end());
                list.append({it.key().toUtf8(), it.value().toString().toUtf8()});
            }
            // Checked only after the body is read, so an unreadable bodyFile is reported before a
            // missing path.
            if (route.path.isEmpty()) {
                if (problem)
                    *problem = name + QStringLiteral(": a route without a path");
                return false;
            }
            routes.append(route);
        }
    }
    // The most specific route (most query conditions) is tried first.
    std::stable_sort(routes.begin(), routes.end(),
        [](const Route& a, const Route& b) { return a.query.size() > b.query.size(); });
    // The loaded routes replace the old set entirely rather than adding to it.
    m_routes = routes;
    return true;
}

void FakeService::accept()
{
    // Drains every pending connection, since one newConnection signal can cover several.
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        m_connections.insert(socket, std::make_shared<Connection>());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // Covers a client that hangs up before sending a full request; once a full request is
            // read, readFrom has already removed the entry.
            m_connections.remove(socket);
            socket->deleteLater();
        });
    }
}

void FakeService::readFrom(QTcpSocket* socket)
{
    // After its one request is parsed, the entry is gone, so any further bytes on that socket are
    // ignored.
    const auto connection = m_connections.value(socket);
    if (!connection)
        return;
    connection->buffer += socket->readAll();
    // Nothing is parsed until the blank line ending the headers has arrived; the whole buffer is
    // parsed again on each read.
    const qsizetype headerEnd = connection->buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;

    FakeRequest request;
    // Split on LF only; trimming each line removes the CR.
    const QList<QByteArray> lines = connection->buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    // A request line that is not exactly method, target and version aborts the connection without
    // an answer.
    if (requestLine.size() != 3) {
        socket->abort();
        return;
    }
    request.method = requestLine[0];
    const QByteArray& target = requestLine[1];
    const qsizetype question = target.indexOf('?');
    // Path and query stay percent-encoded, exactly as sent.
    request.path = question < 0 ? target : target.left(question);
    request.rawQuery = question < 0 ? QByteArray() : target.mid(question + 1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        // Lines without a colon, or starting with one, are dropped; names are lower-cased to suit
        // FakeRequest::header.
        if (colon > 0)
            request.headers.append({line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed()});
    }

    const QByteArray rest = connection->buffer.mid(headerEnd + 4);
    // Each chunk is a hex size line, optionally followed by extensions after ';', then its data
    // and a CRLF; e.g. "5\r\nhello\r\n0\r\n" gives "hello". The zero-size chunk ends the body as
    // soon as its size line is in.
    if (request.header("transfer-encoding").toLower() == "chunked") {
        qsizetype position = 0;
        for (;;) {
            const qsizetype lineEnd = rest.indexOf("\r\n", position);
            if (lineEnd < 0)
                return;
            bool ok = false;
            const qsizetype size
                = rest.mid(position, lineEnd - position).split(';').first().trimmed().toLongLong(&ok, 16);
            // A size line that is not hex aborts the connection.
            if (!ok) {
                socket->abort();
                return;
            }
            if (size == 0)
                break;
            // Returns to wait for more bytes until both the chunk's data and its closing CRLF are
            // buffered.
            if (rest.size() < lineEnd + 2 + size + 2)
                return;
            request.body += rest.mid(lineEnd + 2, size);
            position = lineEnd + 2 + size + 2;
        }
    } else {
        // A missing or unparsable Content-Length reads as zero, so such a request has an empty
        // body.
        const qsizetype length = request.header("content-length").toLongLong();
        if (rest.size() < length) {
            // A client expecting 100 Continue gets it once, then the read keeps returning until
            // the announced body has arrived.
            if (request.header("expect").toLower() == "100-continue" && !connection->continueSent) {
                connection->continueSent = true;
                socket->write("HTTP/1.1 100 Continue\r\n\r\n");
            }
            return;
        }
        // Bytes beyond Content-Length are ignored.
        request.body = rest.left(length);
    }
    // Removed before handling, so later readyRead signals on this socket find no entry.
    m_connections.remove(socket);
    handle(socket, request);
}

void FakeService::handle(QTcpSocket* socket, const FakeRequest& request)
{
    // The request is recorded, logged and announced before its answer is chosen, including one
    // that ends in a 401 or a dropped connection.
    m_requests.append(request);
    appendToLog(request);
    emit requestReceived(request);

    const FakeAnswer answer = answerFor(request);
    if (answer.dropConnection) {
        // abort closes the socket at once without writing anything.
        socket->abort();
        return;
    }
    if (answer.delay.count() <= 0) {
        send(socket, answer);
        return;
    }
    // The socket may be deleted before the timer fires, so the timer holds a QPointer rather than
    // the raw pointer.
    QPointer<QTcpSocket> guarded(socket);
    // held is shared by the disconnect handler and the timer; whichever runs first clears it, so a
    // delayed answer is either sent or reported abandoned, never both.
    const auto held = std::make_shared<bool>(true);
    connect(socket, &QTcpSocket::disconnected, this, [this, held, path = request.path] {
        if (std::exchange(*held, false))
            emit answerAbandoned(path);
    });
    QTimer::singleShot(answer.delay, this, [guarded, answer, held] {
        // Sending is also skipped when the socket is gone or no longer connected.
        if (std::exchange(*held, false) && guarded && guarded->state() == QAbstractSocket::ConnectedState)
            send(guarded, answer);
    });
}

FakeAnswer FakeService::answerFor(const FakeRequest& request)
{
    // Media pictures are served only for GET, before any signature check; an empty picture answers
    // 404.
    if (m_servesMedia && request.method == "GET" && request.path.startsWith(media::kPathPrefix)) {
        const QByteArray picture = media::pictureFor(request.path);
        return picture.isEmpty() ? serviceError(404, request, QStringLiteral("Not found"))
                                 : FakeAnswer::text(200, picture, "image/jpeg");
    }
    // On signed paths, a failed check answers 401 with its problem text, before any nonce
    // bookkeeping.
    if (!m_unsignedPaths.contains(request.path)) {
        const QString problem = m_signatureCheck.problemWith(request);
        if (!problem.isEmpty())
            return serviceError(401, request, problem);
        // The nonce and timestamp together identify one signing; e.g. nonce abc at timestamp 1700
        // gives "abc/1700".
        const QString nonce = request.oauthParameter(QStringLiteral("oauth_nonce")) + QLatin1Char('/')
            + request.oauthParameter(QStringLiteral("oauth_timestamp"));
        // A client may resend the very same request after a connection closed
        // without an answer; it was never processed, so it meets the same fate.
        if (m_droppedNonces.contains(nonce))
            return FakeAnswer::dropped();
        if (m_seenNonces.contains(nonce))
            return serviceError(401, request, QStringLiteral("Duplicate nonce"));
        // Taking the answer advances a queued list. The nonce is recorded only afterwards, so a
        // dropped signing stays dropped on resend, while any other signing is refused as a
        // duplicate from then on.
        FakeAnswer answer = nextAnswer(request);
        (answer.dropConnection ? m_droppedNonces : m_seenNonces).insert(nonce);
        return answer;
    }
    // Unsigned paths skip nonce tracking, so the same request can be answered again.
    return nextAnswer(request);
}

FakeAnswer FakeService::nextAnswer(const FakeRequest& request)
{
    const auto queued = m_answers.find(routeKey(request.method, request.path));
    if (queued != m_answers.end() && !queued->isEmpty())
        return queued->size() > 1 ? queued->takeFirst() : queued->first();
    // Routes are tried in sorted order, most query conditions first, and the first match answers.
    for (const Route& route : std::as_const(m_routes)) {
        if (!route.matches(request))
            continue;
        FakeAnswer answer = route.answer;
        // Only the copy is rewritten, so the stored route keeps its original body.
        if (m_servesMedia)
            answer.body = media::pointedAt(answer.body, baseUrl());
        return answer;
    }
    // With no queued answer and no matching route, the answer is a 404 service error.
    return serviceError(404, request, QStringLiteral("Not found"));
}

void FakeService::send(QTcpSocket* socket, const FakeAnswer& answer)
{
    QByteArray head
        = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reasonPhrase(answer.status) + "\r\n";
    for (const auto& [name, value] : answer.headers)
        head += name + ": " + value + "\r\n";
    // Content-Length is added after the answer's own headers, and Connection: close matches the
    // disconnect that follows the write.
    head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\nConnection: close\r\n\r\n";
    socket->write(head + answer.body);
    // disconnectFromHost closes the socket only after pending written data has been sent.
    socket->disconnectFromHost();
}

void FakeService::appendToLog(const FakeRequest& request) const
{
    // Read on every request, so logging can be switched on or off while the service runs.
    const QString path = qEnvironmentVariable("TAVLO_FAKE_SERVICE_LOG");
    if (path.isEmpty())
        return;
    QJsonObject headers;
    for (const auto& [name, value] : request.headers) {
        const QString key = QString::fromUtf8(name);
        const QString previous = headers.value(key).toString();
        // Repeated headers are joined with ", " under one key.
        headers.insert(key,
            previous.isEmpty() ? QString::fromUtf8(value)
                               : previous + QStringLiteral(", ") + QString::fromUtf8(value));
    }
    // The body is base64-encoded so that binary content fits in a JSON string.
    const QJsonObject line {
        {QStringLiteral("method"), QString::fromUtf8(request.method)},
        {QStringLiteral("path"), QString::fromUtf8(request.path)},
        {QStringLiteral("query"), QString::fromUtf8(request.rawQuery)},
        {QStringLiteral("headers"), headers},
        {QStringLiteral("body"), QString::fromLatin1(request.body.toBase64())},
    };
    QFile file(path);
    // The file is opened in append mode for each request; if it cannot be opened, the entry is
    // skipped without any report.
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
}

} // namespace tavlo::fake
