#pragma once

#include "FakeAnswer.h"
#include "FakeRequest.h"
#include "SignatureCheck.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QUrl>

#include <memory>

class QTcpServer;
class QTcpSocket;

namespace tavlo::fake {

// A local stand-in for the service's API host and web host, on 127.0.0.1.
// It checks every request's OAuth signature (a bad one answers 401), answers
// each path from its routes, and keeps every request it received. When
// TAVLO_FAKE_SERVICE_LOG names a file, each request is appended to it as one
// JSON line. See tests/fakes/README.md.
class FakeService : public QObject {
    Q_OBJECT

public:
    explicit FakeService(QObject* parent = nullptr);
    ~FakeService() override;

    // Listens on 127.0.0.1; port 0 lets the system choose one.
    bool listen(quint16 port = 0);
    quint16 port() const;
    // "http://127.0.0.1:PORT", the base of both hosts' paths.
    QUrl baseUrl() const;

    // Answers for METHOD PATH, used in turn; the last one repeats. They take
    // precedence over the routes of the fixture files.
    void setAnswers(const QByteArray& method, const QByteArray& path, const QList<FakeAnswer>& answers);
    void setAnswer(const QByteArray& method, const QByteArray& path, FakeAnswer answer);
    // Requests on this path are answered without a signature check.
    void allowUnsigned(const QByteArray& path);
    // Serves pictures for the media hosts the fixture routes name, and points
    // those routes' addresses at them (see FakeMedia.h). On unless turned off,
    // so that nothing shown from a fixture reaches the real hosts.
    void setServesMedia(bool serves) { m_servesMedia = serves; }

    // Reads every route file (*.json) in a folder; see README.md for the format.
    // Returns false and leaves the routes unchanged when a file is malformed.
    bool loadFixtures(const QString& folder, QString* problem = nullptr);

    // Every request received, resends of the same signed request included.
    const QList<FakeRequest>& requests() const { return m_requests; }
    QList<FakeRequest> requestsTo(const QByteArray& path) const;
    // How many differently signed requests (distinct nonces) reached a path.
    int signedAttemptsTo(const QByteArray& path) const;
    void clearRequests() { m_requests.clear(); }

    static QString defaultFixturesFolder();
    // The recorded answer of fixtures/answers/FILE, with status 200, to give
    // back a route's usual answer after a test changed it.
    static FakeAnswer recordedAnswer(const QString& file);
    static QString defaultTokensFile();

signals:
    void requestReceived(const tavlo::fake::FakeRequest& request);
    // The client closed the connection of a request whose answer was still
    // held back by its delay: the transfer was aborted.
    void answerAbandoned(const QByteArray& path);

private:
    struct Route;
    struct Connection;

    void accept();
    void readFrom(QTcpSocket* socket);
    void handle(QTcpSocket* socket, const FakeRequest& request);
    FakeAnswer answerFor(const FakeRequest& request);
    FakeAnswer nextAnswer(const FakeRequest& request);
    void appendToLog(const FakeRequest& request) const;
    static void send(QTcpSocket* socket, const FakeAnswer& answer);

    QTcpServer* m_server;
    SignatureCheck m_signatureCheck;
    QHash<QByteArray, QList<FakeAnswer>> m_answers;
    QList<Route> m_routes;
    QSet<QByteArray> m_unsignedPaths;
    bool m_servesMedia = true;
    QSet<QString> m_seenNonces;
    QSet<QString> m_droppedNonces;
    QList<FakeRequest> m_requests;
    QHash<QTcpSocket*, std::shared_ptr<Connection>> m_connections;
};

} // namespace tavlo::fake
