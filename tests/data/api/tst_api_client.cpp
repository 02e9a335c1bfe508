/*
 * Tests ApiClient against FakeService, a local server loaded with fixture answers, reached through
 * ApiRepository and a shared NetworkTransport. initTestCase starts the fake, puts its address in
 * TAVLO_API_BASE_URL and writes a photo whose name holds a quote and a line break; init clears the
 * recorded requests before each test. The main table calls each operation once and checks the
 * single request the fake recorded: method, path, raw query, content type and body fields, plus
 * how many models were decoded. The other tests override the fake's answer for one path and then
 * remove the override. They check failures, the two forms of user search, entries that cannot be
 * read, and data a transformer decoded itself.
 */
#include "core/errors/DecodingFailure.h"
#include "core/errors/Failure.h"
#include "core/errors/HttpFailure.h"
#include "core/l10n/AppTexts.h"
#include "core/log/Logger.h"
#include "data/api/ApiClient.h"
#include "data/http/AlwaysJSONTransformer.h"
#include "data/http/ApiRepository.h"
#include "data/http/NetworkTransport.h"

#include "FakeService.h"
#include "tests/common/AwaitTask.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <algorithm>
#include <functional>

using namespace tavlo;
using namespace tavlo::fake;

namespace {

// Every repository in these tests signs with this pair, and the fake must accept the signature
// made with it.
const Credentials kAccount {"test-access-token", "test-access-secret"};

using Call = std::function<QCoro::Task<int>(ApiClient&)>;
using Fields = QList<QPair<QString, QString>>;

// A file part is listed as its name with "filename=<quoted name>;<type>;<bytes>".
Fields multipartFields(const FakeRequest& request)
{
    const QByteArray contentType = request.header("content-type");
    // The delimiter is two dashes plus what follows boundary= in the header; boundary= is nine
    // characters, hence + 9.
    const QByteArray boundary = "--" + contentType.mid(contentType.indexOf("boundary=") + 9);
    Fields fields;
    QByteArray body = request.body;
    qsizetype start = body.indexOf(boundary);
    while (start >= 0) {
        start += boundary.size();
        // A delimiter followed by -- is the closing one.
        if (body.mid(start, 2) == "--")
            break;
        const qsizetype next = body.indexOf(boundary, start);
        // The part begins after the CRLF that ends the delimiter (+2) and stops before the CRLF
        // ahead of the next delimiter, so 4 bytes come off its length.
        const QByteArray part = body.mid(start + 2, next - start - 4);
        const qsizetype headerEnd = part.indexOf("\r\n\r\n");
        const QByteArray headers = part.left(headerEnd);
        const QByteArray content = part.mid(headerEnd + 4);
        // name=" is six characters long, and the name runs up to the next quote.
        const qsizetype nameAt = headers.indexOf("name=\"") + 6;
        const QString name = QString::fromUtf8(headers.mid(nameAt, headers.indexOf('"', nameAt) - nameAt));
        const qsizetype fileAt = headers.indexOf("filename=");
        if (fileAt < 0) {
            fields.append({name, QString::fromUtf8(content)});
        } else {
            // The filename value is taken raw up to the line end, quotes included, so the expected
            // rows spell out the quoted, escaped name.
            const QByteArray fileName = headers.mid(fileAt + 9, headers.indexOf("\r\n", fileAt) - fileAt - 9);
            // Content-Type: with its space is 14 characters, and the type runs to the end of the
            // headers.
            const QByteArray type = headers.mid(headers.indexOf("Content-Type: ") + 14);
            fields.append({name, QString::fromUtf8("filename=" + fileName + ";" + type + ";" + content)});
        }
        start = next;
    }
    return fields;
}

// Multipart and form bodies are split into fields; any other content type, or none, gives an empty
// list.
Fields bodyFields(const FakeRequest& request)
{
    const QByteArray contentType = request.header("content-type");
    if (contentType.startsWith("multipart/form-data"))
        return multipartFields(request);
    if (contentType == "application/x-www-form-urlencoded")
        return QUrlQuery(QString::fromUtf8(request.body)).queryItems(QUrl::FullyDecoded);
    return {};
}

// Awaits a list and yields its size, which is the number of models decoded.
template<class T> QCoro::Task<int> countOf(QCoro::Task<QList<T>> task)
{
    const QList<T> models = co_await std::move(task);
    co_return int(models.size());
}

QCoro::Task<QStringList> idsOf(QCoro::Task<QList<Status>> task)
{
    QStringList ids;
    for (const Status& status : co_await std::move(task))
        ids.append(status.id);
    co_return ids;
}

// Counts recent logger events whose joined lines contain the text; comparing counts before and
// after a call isolates that call's warning.
qsizetype loggedWarningsContaining(const QString& text)
{
    const QList<OutputEvent> events = logger().recentEvents();
    return std::count_if(events.begin(), events.end(),
        [&](const OutputEvent& event) { return event.lines.join(u'\n').contains(text); });
}

// For operations that return a single model: success yields 1, and a failure passes through.
template<class T> QCoro::Task<int> one(QCoro::Task<T> task)
{
    co_await std::move(task);
    co_return 1;
}

} // namespace

class ApiClientTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void sendsEachOperationExactly_data();
    void sendsEachOperationExactly();
    void passesFailuresThroughUnchanged_data();
    void passesFailuresThroughUnchanged();
    void tooLargeIsAboutThePhotoOnlyForAnUpload_data();
    void tooLargeIsAboutThePhotoOnlyForAnUpload();
    void readsUserSearchInBothForms_data();
    void readsUserSearchInBothForms();
    void leavesOutEntriesItCannotRead_data();
    void leavesOutEntriesItCannotRead();
    void decodesWhatTheTransformerDecoded();

private:
    // Made in initTestCase, because the fake must be listening before its address goes into the
    // environment.
    std::unique_ptr<FakeService> m_fake;
    // One transport shared by every repository the tests build.
    NetworkTransport m_network;
    QTemporaryDir m_files;
    // Path of the photo file with the awkward name, used by the upload rows.
    QString m_photoPath;
};

void ApiClientTest::initTestCase()
{
    m_fake = std::make_unique<FakeService>();
    QVERIFY(m_fake->listen());
    QString problem;
    QVERIFY2(m_fake->loadFixtures(FakeService::defaultFixturesFolder(), &problem), qPrintable(problem));
    // The fake's address goes into the environment before any repository is built, and
    // cleanupTestCase removes it.
    qputenv("TAVLO_API_BASE_URL", m_fake->baseUrl().toString().toUtf8());

    // A name that would break out of a quoted header parameter if sent as it is.
    QVERIFY(m_files.isValid());
    m_photoPath = m_files.filePath(QStringLiteral("we\"ird\r\nname.jpg"));
    QFile photo(m_photoPath);
    QVERIFY(photo.open(QIODevice::WriteOnly));
    // Nine known bytes let the upload row match the file part exactly.
    photo.write("JPEGBYTES");
}

void ApiClientTest::init()
{
    // Each test expects the fake to have recorded only its own requests.
    m_fake->clearRequests();
}

void ApiClientTest::cleanupTestCase()
{
    qunsetenv("TAVLO_API_BASE_URL");
}

void ApiClientTest::sendsEachOperationExactly_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<Fields>("body");
    QTest::addColumn<int>("decoded");

    // none stands for an empty query or content type, and html is the pair of parameters that most
    // reads send.
    const QByteArray none;
    const QByteArray form = "application/x-www-form-urlencoded";
    const QByteArray multipart = "multipart/form-data";
    const QByteArray html = "format=html&mode=lite";

    // Timelines and searches.
    QTest::newRow("getHomeTimeline") << Call([](ApiClient& api) {
        return countOf(api.getHomeTimeline(60, QStringLiteral("lanzhou"), QStringLiteral("Ff2kLp9WmQa"), {}));
    }) << QByteArray("GET") << QByteArray("/statuses/home_timeline.json")
                                     << QByteArray("id=lanzhou&" + html + "&count=60&since_id=Ff2kLp9WmQa")
                                     << none << Fields() << 9;
    // Empty optional arguments are left out of the query entirely.
    QTest::newRow("getHomeTimeline count only")
        << Call([](ApiClient& api) { return countOf(api.getHomeTimeline(60, {}, {}, {})); })
        << QByteArray("GET") << QByteArray("/statuses/home_timeline.json") << QByteArray(html + "&count=60")
        << none << Fields() << 9;
    // max_id is placed after count, in the same place as since_id.
    QTest::newRow("getMentions") << Call([](ApiClient& api) {
        return countOf(
            api.getMentions(20, QStringLiteral("tavlo_tester"), {}, QStringLiteral("Rr7nVb3XcUe")));
    }) << QByteArray("GET") << QByteArray("/statuses/mentions.json")
                                 << QByteArray("id=tavlo_tester&" + html + "&count=20&max_id=Rr7nVb3XcUe")
                                 << none << Fields() << 2;
    QTest::newRow("getPublicTimeline")
        << Call([](ApiClient& api) { return countOf(api.getPublicTimeline(60, {}, {})); })
        << QByteArray("GET") << QByteArray("/statuses/public_timeline.json") << QByteArray(html + "&count=60")
        << none << Fields() << 4;
    // Without a format, the user timeline sends mode=lite alone, and page comes after count.
    QTest::newRow("getUserTimeline without format") << Call([](ApiClient& api) {
        return countOf(api.getUserTimeline(60, QStringLiteral("wangxing"), {}, 2, {}, {}));
    }) << QByteArray("GET") << QByteArray("/statuses/user_timeline.json")
                                                    << QByteArray("id=wangxing&mode=lite&count=60&page=2")
                                                    << none << Fields() << 3;
    QTest::newRow("getUserTimeline with format")
        << Call([](ApiClient& api) {
               return countOf(api.getUserTimeline(60, QStringLiteral("wangxing"), QStringLiteral("html"), {},
                   QStringLiteral("Bp8wXn2VfRs"), {}));
           })
        << QByteArray("GET") << QByteArray("/statuses/user_timeline.json")
        << QByteArray("id=wangxing&" + html + "&count=60&since_id=Bp8wXn2VfRs") << none << Fields() << 3;
    QTest::newRow("getPhotoTimeline") << Call([](ApiClient& api) {
        return countOf(api.getPhotoTimeline(30, QStringLiteral("sakura_k"), {}, {}));
    }) << QByteArray("GET") << QByteArray("/photos/user_timeline.json")
                                      << QByteArray("id=sakura_k&" + html + "&count=30") << none << Fields()
                                      << 2;
    // The context read sends the status id and no count.
    QTest::newRow("getContextTimeline")
        << Call([](ApiClient& api) { return countOf(api.getContextTimeline(QStringLiteral("Rr7nVb3XcUe"))); })
        << QByteArray("GET") << QByteArray("/statuses/context_timeline.json")
        << QByteArray("id=Rr7nVb3XcUe&" + html) << none << Fields() << 2;
    QTest::newRow("getFavoritesTimeline") << Call([](ApiClient& api) {
        return countOf(api.getFavoritesTimeline(QStringLiteral("tavlo_tester"), 60, 1));
    }) << QByteArray("GET") << QByteArray("/favorites/list.json")
                                          << QByteArray("id=tavlo_tester&" + html + "&count=60&page=1")
                                          << none << Fields() << 2;
    // The search text is percent-encoded as UTF-8, with %20 for the spaces and %26 for the
    // ampersand, so the ampersand does not split the parameter.
    QTest::newRow("searchPublicTimeline")
        << Call([](ApiClient& api) {
               return countOf(api.searchPublicTimeline(QStringLiteral("晚霞 & 油画"), 60, {}, {}));
           })
        << QByteArray("GET") << QByteArray("/search/public_timeline.json")
        << QByteArray("q=%E6%99%9A%E9%9C%9E%20%26%20%E6%B2%B9%E7%94%BB&" + html + "&count=60") << none
        << Fields() << 3;
    QTest::newRow("searchUserTimeline")
        << Call([](ApiClient& api) {
               return countOf(
                   api.searchUserTimeline(QStringLiteral("晚霞"), QStringLiteral("wangxing"), 60, {}, {}));
           })
        << QByteArray("GET") << QByteArray("/search/user_timeline.json")
        << QByteArray("q=%E6%99%9A%E9%9C%9E&id=wangxing&" + html + "&count=60") << none << Fields() << 1;

    // Posting and deleting.
    QTest::newRow("postStatus") << Call([](ApiClient& api) {
        return one(api.postStatus(
            QStringLiteral("第一次 <b>&</b>"), QStringLiteral("Rr7nVb3XcUe"), {}, QStringLiteral("上海")));
    }) << QByteArray("POST") << QByteArray("/statuses/update.json")
                                << none << multipart
                                << Fields({{"status", "第一次 <b>&</b>"},
                                       {"in_reply_to_status_id", "Rr7nVb3XcUe"}, {"location", "上海"}})
                                << 1;
    // With only text given, status is the single field.
    QTest::newRow("postStatus text only")
        << Call([](ApiClient& api) { return one(api.postStatus(QStringLiteral("hello"), {}, {}, {})); })
        << QByteArray("POST") << QByteArray("/statuses/update.json") << none << multipart
        << Fields({{"status", "hello"}}) << 1;
    // The quote and line break in the file name are percent-encoded, so the header parameter stays
    // one quoted value; the bytes go as application/octet-stream.
    QTest::newRow("uploadPhoto")
        << Call([this](ApiClient& api) {
               return one(api.uploadPhoto(
                   m_photoPath, QStringLiteral("新拍的照片"), {}, QStringLiteral("Bp8wXn2VfRs"), {}));
           })
        << QByteArray("POST") << QByteArray("/photos/upload.json") << none << multipart
        << Fields({{"status", "新拍的照片"}, {"repost_status_id", "Bp8wXn2VfRs"},
               {"photo", "filename=\"we%22ird%0D%0Aname.jpg\";application/octet-stream;JPEGBYTES"}})
        << 1;
    // Deleting a status sends the id both in the query and in a form body.
    QTest::newRow("deleteStatus") << Call([](ApiClient& api) {
        return one(api.deleteStatus(QStringLiteral("Tq1wEr2TyUi")));
    }) << QByteArray("POST") << QByteArray("/statuses/destroy.json")
                                  << QByteArray("id=Tq1wEr2TyUi&" + html) << form
                                  << Fields({{"id", "Tq1wEr2TyUi"}}) << 1;
    // A favorite puts the id in the path and sends no body or content type.
    QTest::newRow("createFavorite") << Call([](ApiClient& api) {
        return one(api.createFavorite(QStringLiteral("Ff2kLp9WmQa")));
    }) << QByteArray("POST") << QByteArray("/favorites/create/Ff2kLp9WmQa.json")
                                    << html << none << Fields() << 1;
    // An id with slashes and a query is escaped as one path segment, so the request stays on the
    // favorites path.
    QTest::newRow("createFavorite id stays one path segment")
        << Call([](ApiClient& api) {
               return one(api.createFavorite(QStringLiteral("../statuses/destroy.json?id=Tq1wEr2TyUi")));
           })
        << QByteArray("POST")
        << QByteArray("/favorites/create/..%2Fstatuses%2Fdestroy.json%3Fid%3DTq1wEr2TyUi.json") << html
        << none << Fields() << 1;
    QTest::newRow("deleteFavorite") << Call([](ApiClient& api) {
        return one(api.deleteFavorite(QStringLiteral("Ff2kLp9WmQa")));
    }) << QByteArray("POST") << QByteArray("/favorites/destroy/Ff2kLp9WmQa.json")
                                    << html << none << Fields() << 1;

    // Users.
    QTest::newRow("getUserProfile") << Call([](ApiClient& api) {
        return one(api.getUserProfile(QStringLiteral("wangxing")));
    }) << QByteArray("GET") << QByteArray("/users/show.json")
                                    << QByteArray("id=wangxing") << none << Fields() << 1;
    // The account profile uses the same path as a user profile, with no query at all.
    QTest::newRow("getAccountProfile")
        << Call([](ApiClient& api) { return one(api.getAccountProfile()); }) << QByteArray("GET")
        << QByteArray("/users/show.json") << none << none << Fields() << 1;
    QTest::newRow("getFollowing") << Call([](ApiClient& api) {
        return countOf(api.getFollowing(QStringLiteral("tavlo_tester"), 60, 1));
    }) << QByteArray("GET") << QByteArray("/users/friends.json")
                                  << QByteArray("id=tavlo_tester&" + html + "&count=60&page=1") << none
                                  << Fields() << 3;
    QTest::newRow("getFollowers") << Call([](ApiClient& api) {
        // Without an id or a page, the followers query carries only format, mode and count.
        return countOf(api.getFollowers({}, 60, {}));
    }) << QByteArray("GET") << QByteArray("/users/followers.json")
                                  << QByteArray(html + "&count=60") << none << Fields() << 2;
    QTest::newRow("searchUsers") << Call([](ApiClient& api) {
        return countOf(api.searchUsers(QStringLiteral("さくら"), 60, 2));
    }) << QByteArray("GET") << QByteArray("/search/users.json")
                                 << QByteArray("q=%E3%81%95%E3%81%8F%E3%82%89&" + html + "&count=60&page=2")
                                 << none << Fields() << 1;
    QTest::newRow("getBlocking") << Call([](ApiClient& api) { return countOf(api.getBlocking(60, 1)); })
                                 << QByteArray("GET") << QByteArray("/blocks/blocking.json")
                                 << QByteArray(html + "&count=60&page=1") << none << Fields() << 1;
    QTest::newRow("getFriendshipRequests")
        << Call([](ApiClient& api) { return countOf(api.getFriendshipRequests(60, {})); })
        << QByteArray("GET") << QByteArray("/friendships/requests.json") << QByteArray(html + "&count=60")
        << none << Fields() << 2;
    // A friendship check sends source_id and target_id and nothing else.
    QTest::newRow("getFriendship") << Call([](ApiClient& api) {
        return one(api.getFriendship(QStringLiteral("tavlo_tester"), QStringLiteral("wangxing")));
    }) << QByteArray("GET") << QByteArray("/friendships/show.json")
                                   << QByteArray("source_id=tavlo_tester&target_id=wangxing") << none
                                   << Fields() << 1;
    // Six follow and block operations share one shape: a POST with a form body holding the id, the
    // same id and mode in the query, and one profile decoded.
    const std::initializer_list<std::pair<const char*, std::function<QCoro::Task<UserProfile>(ApiClient&)>>>
        userForms {
            {"/friendships/create.json",
                [](ApiClient& api) { return api.createFriendship(QStringLiteral("wangxing")); }},
            {"/friendships/destroy.json",
                [](ApiClient& api) { return api.destroyFriendship(QStringLiteral("wangxing")); }},
            {"/friendships/accept.json",
                [](ApiClient& api) { return api.acceptFriendship(QStringLiteral("wangxing")); }},
            {"/friendships/deny.json",
                [](ApiClient& api) { return api.denyFriendship(QStringLiteral("wangxing")); }},
            {"/blocks/create.json",
                [](ApiClient& api) { return api.createBlock(QStringLiteral("wangxing")); }},
            {"/blocks/destroy.json",
                [](ApiClient& api) { return api.destroyBlock(QStringLiteral("wangxing")); }},
        };
    for (const auto& [path, operation] : userForms) {
        // The lambda copies operation, because the binding refers into this initializer list,
        // which is gone before the test function runs the row.
        QTest::newRow(path) << Call([operation = operation](ApiClient& api) { return one(operation(api)); })
                            << QByteArray("POST") << QByteArray(path) << QByteArray("id=wangxing&mode=lite")
                            << form << Fields({{"id", "wangxing"}}) << 1;
    }

    // Direct messages.
    QTest::newRow("getMessageThreads")
        << Call([](ApiClient& api) { return countOf(api.getMessageThreads(60, 1)); }) << QByteArray("GET")
        << QByteArray("/direct_messages/conversation_list.json") << QByteArray("mode=lite&count=60&page=1")
        << none << Fields() << 3;
    QTest::newRow("getMessages") << Call([](ApiClient& api) {
        return countOf(api.getMessages(QStringLiteral("wangxing"), 60, {}, QStringLiteral("dm_9aB3cD6g")));
    }) << QByteArray("GET") << QByteArray("/direct_messages/conversation.json")
                                 << QByteArray("id=wangxing&mode=lite&count=60&max_id=dm_9aB3cD6g") << none
                                 << Fields() << 3;
    // The text goes in both the query and the body: percent-encoded in the query, and read back
    // decoded from the fields.
    QTest::newRow("sendMessage")
        << Call([](ApiClient& api) {
               return one(api.sendMessage(QStringLiteral("wangxing"), QStringLiteral("收到，明天见"),
                   QStringLiteral("dm_9aB3cD6g")));
           })
        << QByteArray("POST") << QByteArray("/direct_messages/new.json")
        << QByteArray("user=wangxing&mode=lite&text=%E6%94%B6%E5%88%B0%EF%BC%8C%E6%98%8E%E5%A4%A9%E8%A7%81"
                      "&in_reply_to_id=dm_9aB3cD6g")
        << form
        << Fields({{"user", "wangxing"}, {"mode", "lite"}, {"text", "收到，明天见"},
               {"in_reply_to_id", "dm_9aB3cD6g"}})
        << 1;
    // Without a reply id, in_reply_to_id is absent from both the query and the body.
    QTest::newRow("sendMessage without reply")
        << Call([](ApiClient& api) {
               return one(api.sendMessage(QStringLiteral("wangxing"), QStringLiteral("hi"), {}));
           })
        << QByteArray("POST") << QByteArray("/direct_messages/new.json")
        << QByteArray("user=wangxing&mode=lite&text=hi") << form
        << Fields({{"user", "wangxing"}, {"mode", "lite"}, {"text", "hi"}}) << 1;
    // Deleting a message sends the id without mode, in both the query and the body.
    QTest::newRow("deleteMessage") << Call([](ApiClient& api) {
        return one(api.deleteMessage(QStringLiteral("dm_9aB3cD5f")));
    }) << QByteArray("POST") << QByteArray("/direct_messages/destroy.json")
                                   << QByteArray("id=dm_9aB3cD5f") << form << Fields({{"id", "dm_9aB3cD5f"}})
                                   << 1;

    // Counters, saved searches and trends.
    QTest::newRow("getNotification") << Call([](ApiClient& api) { return one(api.getNotification()); })
                                     << QByteArray("GET") << QByteArray("/account/notification.json") << none
                                     << none << Fields() << 1;
    QTest::newRow("getSavedSearches")
        << Call([](ApiClient& api) { return countOf(api.getSavedSearches()); }) << QByteArray("GET")
        << QByteArray("/saved_searches/list.json") << none << none << Fields() << 3;
    // The saved query is encoded as in searches, with %20 for the space and %26 for the ampersand.
    QTest::newRow("createSavedSearch")
        << Call([](ApiClient& api) { return one(api.createSavedSearch(QStringLiteral("下雪 & 北京"))); })
        << QByteArray("POST") << QByteArray("/saved_searches/create.json")
        << QByteArray("query=%E4%B8%8B%E9%9B%AA%20%26%20%E5%8C%97%E4%BA%AC") << form
        << Fields({{"query", "下雪 & 北京"}}) << 1;
    // A numeric id is sent as its decimal text.
    QTest::newRow("deleteSavedSearch")
        << Call([](ApiClient& api) { return one(api.deleteSavedSearch(1202)); }) << QByteArray("POST")
        << QByteArray("/saved_searches/destroy.json") << QByteArray("id=1202") << form
        << Fields({{"id", "1202"}}) << 1;
    QTest::newRow("getTrends") << Call([](ApiClient& api) { return one(api.getTrends()); })
                               << QByteArray("GET") << QByteArray("/trends/list.json") << none << none
                               << Fields() << 1;
}

void ApiClientTest::sendsEachOperationExactly()
{
    QFETCH(Call, call);
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, query);
    QFETCH(QByteArray, contentType);
    QFETCH(Fields, body);
    QFETCH(int, decoded);

    ApiRepository repository(kAccount, m_network);
    TaskOutcome<int> outcome;
    // Each row gets a fresh repository that signs with kAccount.
    outcome.start(call(repository.apiClient()));
    QVERIFY(outcome.wait());
    // An error becomes a test failure that carries its text, instead of a failure to dereference
    // an empty value.
    if (outcome.error) {
        try {
            std::rethrow_exception(outcome.error);
        } catch (const std::exception& failure) {
            QFAIL(failure.what());
        }
    }
    // The decoded count shows the fixture answer was read whole.
    QCOMPARE(*outcome.value, decoded);

    // The fake accepted the signature, or it would have answered 401.
    QCOMPARE(m_fake->requests().size(), 1);
    const FakeRequest& request = m_fake->requests().first();
    QCOMPARE(request.method, method);
    QCOMPARE(request.path, path);
    QCOMPARE(request.rawQuery, query);
    QVERIFY(request.header("authorization").startsWith("OAuth "));
    QCOMPARE(request.header("accept"), QByteArray("application/json"));
    // The multipart boundary changes from request to request, so only the prefix is compared.
    if (contentType == "multipart/form-data")
        QVERIFY(request.header("content-type").startsWith("multipart/form-data; boundary="));
    else
        QCOMPARE(request.header("content-type"), contentType);
    // Forms compare as decoded pairs and multipart bodies as parsed parts, in order.
    QCOMPARE(bodyFields(request), body);
}

void ApiClientTest::passesFailuresThroughUnchanged_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<QByteArray>("answerPath");
    QTest::addColumn<QByteArray>("answerBody");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("decodingFailure");

    const Call home([](ApiClient& api) { return countOf(api.getHomeTimeline(60, {}, {}, {})); });
    const QByteArray homePath = "/statuses/home_timeline.json";
    // A status without rawid fails the whole page as a DecodingFailure, unlike the entries that
    // are only left out in the later test.
    QTest::newRow("status without rawid")
        << home << homePath
        << QByteArray(R"([{"id":"x","user":{"id":"u","unique_id":"~u","screen_name":"U"}}])") << 200 << true;
    // An empty body and a single object where a list belongs also fail decoding.
    QTest::newRow("empty body") << home << homePath << QByteArray() << 200 << true;
    QTest::newRow("object where a list belongs")
        << home << homePath << QByteArray(R"({"id":"x"})") << 200 << true;
    // A 400 with an error body arrives as an HttpFailure carrying that status.
    QTest::newRow("service error") << home << homePath << QByteArray(R"({"request":"/x","error":"参数错误"})")
                                   << 400 << false;
    // This row has no override: the fixtures answer an unknown user with 404.
    QTest::newRow("unknown user from fixture")
        << Call([](ApiClient& api) { return one(api.getUserProfile(QStringLiteral("nobody"))); })
        << QByteArray() << QByteArray() << 404 << false;
}

void ApiClientTest::passesFailuresThroughUnchanged()
{
    QFETCH(Call, call);
    QFETCH(QByteArray, answerPath);
    QFETCH(QByteArray, answerBody);
    QFETCH(int, status);
    QFETCH(bool, decodingFailure);

    // An empty path means the fixtures answer unchanged.
    if (!answerPath.isEmpty())
        m_fake->setAnswer("GET", answerPath, FakeAnswer::text(status, answerBody, "application/json"));
    ApiRepository repository(kAccount, m_network);
    TaskOutcome<int> outcome;
    outcome.start(call(repository.apiClient()));
    QVERIFY(outcome.wait());
    // An empty answer list removes the override, so later rows see the fixtures again.
    if (!answerPath.isEmpty())
        m_fake->setAnswers("GET", answerPath, {});

    if (decodingFailure) {
        QVERIFY(outcome.errorAs<DecodingFailure>());
    } else {
        const auto failure = outcome.errorAs<HttpFailure>();
        QVERIFY(failure);
        // The status survives exactly as the fake sent it.
        QCOMPARE(failure->status(), std::optional<int>(status));
    }
}

void ApiClientTest::tooLargeIsAboutThePhotoOnlyForAnUpload_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<bool>("photo");
    QTest::newRow("timeline read") << Call([](ApiClient& api) {
        return countOf(api.getHomeTimeline(60, {}, {}, {}));
    }) << QByteArray("GET") << QByteArray("/statuses/home_timeline.json")
                                   << false;
    QTest::newRow("text status") << Call(
        [](ApiClient& api) { return one(api.postStatus(QStringLiteral("hello"), {}, {}, {})); })
                                 << QByteArray("POST") << QByteArray("/statuses/update.json") << false;
    QTest::newRow("photo upload") << Call([this](ApiClient& api) {
        return one(api.uploadPhoto(m_photoPath, QStringLiteral("photo"), {}, {}, {}));
    }) << QByteArray("POST") << QByteArray("/photos/upload.json")
                                  << true;
}

void ApiClientTest::tooLargeIsAboutThePhotoOnlyForAnUpload()
{
    QFETCH(Call, call);
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, path);
    QFETCH(bool, photo);

    // Each row gets a 413 on its own method and path.
    m_fake->setAnswer(method, path, FakeAnswer::text(413, "Request Entity Too Large", "text/html"));
    ApiRepository repository(kAccount, m_network);
    TaskOutcome<int> outcome;
    outcome.start(call(repository.apiClient()));
    QVERIFY(outcome.wait());
    m_fake->setAnswers(method, path, {});

    // Failure::of turns the caught exception into a status and a message, and only the upload row
    // gets the photo-specific text.
    const Failure failure = Failure::of(outcome.error);
    QCOMPARE(failure.httpStatus, std::optional(413));
    QCOMPARE(failure.message, photo ? AppTexts::errorPhotoTooLarge() : AppTexts::errorRequestTooLarge());
}

void ApiClientTest::readsUserSearchInBothForms_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("users");
    const QByteArray user = R"({"id":"u","unique_id":"~u","screen_name":"U"})";
    // The search answer may be an object holding total_number and users, or a bare list; both
    // forms give the user count.
    QTest::newRow("object with total")
        << QByteArray(R"({"total_number":2,"users":[)" + user + "," + user + "]}") << 2;
    QTest::newRow("bare list") << QByteArray("[" + user + "]") << 1;
    // An object with an empty users list gives zero users, not a failure.
    QTest::newRow("nobody found") << QByteArray(R"({"total_number":0,"users":[]})") << 0;
}

void ApiClientTest::readsUserSearchInBothForms()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, users);
    m_fake->setAnswer("GET", "/search/users.json", FakeAnswer::text(200, answer, "application/json"));
    ApiRepository repository(kAccount, m_network);
    TaskOutcome<int> outcome;
    // Count and page are left empty, so the client's defaults apply.
    outcome.start(countOf(repository.apiClient().searchUsers(QStringLiteral("u"), {}, {})));
    QVERIFY(outcome.wait());
    m_fake->setAnswers("GET", "/search/users.json", {});
    QVERIFY(outcome.value);
    QCOMPARE(*outcome.value, users);
}

void ApiClientTest::leavesOutEntriesItCannotRead_data()
{
    QTest::addColumn<QByteArray>("broken");
    QTest::addColumn<QString>("fault");
    const QByteArray user = R"("user":{"id":"u","unique_id":"~u","screen_name":"U"})";
    // Each fault text names the model and the field that could not be read.
    QTest::newRow("user as text") << QByteArray(R"({"id":"s2","rawid":2,"user":"x"})")
                                  << R"(Status: "user" is not an object)";
    QTest::newRow("repost without user")
        << QByteArray(R"({"id":"s2","rawid":2,"repost_status":{"id":"r","rawid":9},)" + user + "}")
        << R"(Status: "user" is missing)";
    QTest::newRow("photo URL as number")
        << QByteArray(R"({"id":"s2","rawid":2,"photo":{"largeurl":12},)" + user + "}")
        << R"(StatusPhoto: "largeurl" is not a string)";
    QTest::newRow("text as number") << QByteArray(R"({"id":"s2","rawid":2,"text":12,)" + user + "}")
                                    << R"(Status: "text" is not a string)";
    // A bare number in place of an entry is reported without a model name.
    QTest::newRow("entry that is no object") << QByteArray("12") << "not an object";
}

// One entry the service wrote badly is left out with one warning; the rest
// of the page still arrives, in order.
void ApiClientTest::leavesOutEntriesItCannotRead()
{
    QFETCH(QByteArray, broken);
    QFETCH(QString, fault);
    const QByteArray user = R"("user":{"id":"u","unique_id":"~u","screen_name":"U"})";
    // The broken entry sits second of three, which matches "entry 2 of 3" in the warning.
    const QByteArray page = "[{\"id\":\"s1\",\"rawid\":1," + user + "}," + broken
        + ",{\"id\":\"s3\",\"rawid\":3," + user + "}]";
    const QString warning = QStringLiteral("home timeline: entry 2 of 3 left out: ") + fault;
    // Counting before the call keeps warnings from earlier rows out of the comparison.
    const qsizetype warnedBefore = loggedWarningsContaining(warning);

    m_fake->setAnswer("GET", "/statuses/home_timeline.json", FakeAnswer::text(200, page, "application/json"));
    ApiRepository repository(kAccount, m_network);
    TaskOutcome<QStringList> outcome;
    outcome.start(idsOf(repository.apiClient().getHomeTimeline(60, {}, {}, {})));
    QVERIFY(outcome.wait());
    m_fake->setAnswers("GET", "/statuses/home_timeline.json", {});

    // The readable entries keep their order around the gap.
    QCOMPARE(outcome.value, std::optional(QStringList {"s1", "s3"}));
    QCOMPARE(loggedWarningsContaining(warning) - warnedBefore, 1);
}

// The client reads the answer the transformer decoded instead of parsing
// the body a second time.
void ApiClientTest::decodesWhatTheTransformerDecoded()
{
    // Answers 200 with an empty list for every request, so any statuses decoded must come from the
    // transformer.
    class Canned : public Transport {
    public:
        QCoro::Task<Response> fetch(RequestOptions options) override
        {
            Response response;
            response.statusCode = 200;
            response.headers = {{"content-type", "application/json"}};
            response.body = "[]";
            response.request = std::move(options);
            co_return response;
        }
    };
    class TwoStatuses : public AlwaysJSONTransformer {
    public:
        // Replaces the decoded data with two statuses, whatever the body held.
        void transform(Response& response) const override
        {
            const QJsonObject status = QJsonDocument::fromJson(
                R"({"id":"s","rawid":1,"user":{"id":"u","unique_id":"~u","screen_name":"U"}})")
                                           .object();
            response.data = QJsonArray {status, status};
        }
    };
    // Building the HttpClient directly from these two leaves out both the network and the fake
    // service.
    const auto http = std::make_shared<HttpClient>(
        ApiRepository::baseOptions(), std::make_shared<Canned>(), std::make_unique<TwoStatuses>());
    ApiClient api(http);
    TaskOutcome<int> outcome;
    outcome.start(countOf(api.getHomeTimeline(60, {}, {}, {})));
    QVERIFY(outcome.wait());
    // Two, not zero: the client read response.data instead of the body.
    QCOMPARE(outcome.value, std::optional(2));
}

QTEST_GUILESS_MAIN(ApiClientTest)
#include "tst_api_client.moc"
