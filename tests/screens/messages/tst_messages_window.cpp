/*
 * Qt Test suite that shows the messages tab and a conversation page in a real window over a fake
 * HTTP service, and drives them with real mouse clicks and key presses. Each test calls show,
 * which routes the window with a fixed account, builds a fresh MessageCubit over that test's
 * CubitStorage and hands it to the page context. init gives every test a new temporary directory
 * and storage and empties the fake's request log. cleanup tears down window, cubit and storage,
 * then empties the queued answers for new.json and conversation.json. Assertions read back the
 * cubit's state for "wangxing", the page controller's row model and the requests the fake
 * recorded.
 */
#include "core/l10n/AppTexts.h"
#include "data/boxes/CubitStorage.h"
#include "logic/messages/ConversationListModel.h"
#include "logic/messages/MessageCubit.h"
#include "logic/messages/MessageStateJson.h"
#include "screens/messages/ConversationPageController.h"

#include "tests/common/FakeApi.h"
#include "tests/screens/PageWindow.h"
#include "tests/common/WindowItems.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <optional>
#include <utility>

using namespace tavlo;
using namespace tavlo::fake;

namespace {

// Endpoint paths on the fake; tests queue answers for them and count the requests made to them.
const QByteArray kConversation = "/direct_messages/conversation.json";
const QByteArray kNew = "/direct_messages/new.json";
const QByteArray kThreads = "/direct_messages/conversation_list.json";

// Parses the request body as a URL-encoded form and returns one field, fully decoded so Chinese
// text compares equal to the typed string; a missing field yields an empty string.
QString formField(const FakeRequest& request, const QString& name)
{
    return QUrlQuery(QString::fromUtf8(request.body)).queryItemValue(name, QUrl::FullyDecoded);
}

// What the fake's new.json answers: the sent message as the service keeps it.
QJsonObject sentJson(const QString& id, const QString& text)
{
    // The sender matches the account that show() selects and the recipient is the conversation the
    // tests open, so the sent message belongs to that thread.
    const QJsonObject me {{"id", "tavlo_tester"}, {"unique_id", "~tT5aLvO1tst"}, {"screen_name", "测试账号"}};
    const QJsonObject other {{"id", "wangxing"}, {"unique_id", "~XwY8fg-8L1k"}, {"screen_name", "王兴"}};
    return {{"id", id}, {"text", text}, {"sender_id", "tavlo_tester"}, {"recipient_id", "wangxing"},
        {"sender_screen_name", "测试账号"}, {"recipient_screen_name", "王兴"}, {"sender", me},
        {"recipient", other}, {"created_at", "Sun Dec 13 08:00:00 +0000 2026"}};
}

} // namespace

// The messages tab and a conversation in a window of 500 by 720, made as the
// router makes them over the fake, driven by real mouse and key events.
class TestMessagesWindow : public QObject {
    Q_OBJECT
private slots:
    // Runs once for the whole suite; if either fake server or window setup fails, no test runs.
    void initTestCase()
    {
        QVERIFY(m_api.start());
        QVERIFY(m_window.setUp());
    }

    void init()
    {
        // emplace destroys the previous QTemporaryDir, which removes it, so cached state never
        // carries over between tests.
        m_dir.emplace();
        m_storage = CubitStorage::build(m_dir->path());
        m_api.service().clearRequests();
    }

    // The window goes first because the page context reaches the cubit through m_messages.get();
    // the queued answers are then emptied so the next test starts from the fake's own responses.
    void cleanup()
    {
        m_window.reset();
        m_messages.reset();
        m_storage.reset();
        m_api.service().setAnswers("POST", kNew, {});
        m_api.service().setAnswers("GET", kConversation, {});
    }

    // The tab lists the fake's threads; a click on one opens its conversation.
    void aThreadOpensItsConversation()
    {
        QVERIFY(show("/privatemsg"));
        QQuickItem* list = m_window.page->findChild<QQuickItem*>("threadList");
        QVERIFY(list);
        // The fake's fixture holds three threads; the test also waits for the cubit to finish
        // fetching so the list stops changing.
        QTRY_COMPARE(list->property("count").toInt(), 3);
        QTRY_VERIFY(!messages().state().isFetching);

        // The first row, once the list has come to rest.
        QQuickItem* row = nullptr;
        // Polls until row 0 exists, has a height and sits at the same scene position on two polls
        // in a row; std::exchange stores the new position and returns the old one for the
        // comparison, so the first poll always fails against (-1, -1).
        QPointF last(-1, -1);
        QTRY_VERIFY([&] {
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, 0));
            const QPointF now = row ? row->mapToScene(QPointF(0, 0)) : QPointF(-1, -1);
            return row && row->height() > 0 && std::exchange(last, now) == now;
        }());
        // Exactly one router change must follow the click, so a double navigation would fail the
        // count.
        QSignalSpy navigations(m_window.fixture->router.get(), &MainRouter::changed);
        QTest::mouseClick(&*m_window.view, Qt::LeftButton, {},
            row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint());
        QTRY_COMPARE(navigations.count(), 1);
        // QVERIFY2 prints the actual location on failure.
        QVERIFY2(m_window.fixture->router->location().startsWith("/privatemsg/conversation?userId=wangxing"),
            qPrintable(m_window.fixture->router->location()));
    }

    // Writing and Enter send the message; after the refresh it shows once.
    void aMessageSentShowsOnce()
    {
        // The answer to the send is queued before the page exists, so the first POST gets it.
        m_api.service().setAnswer(
            "POST", kNew, FakeAnswer::json(200, QJsonDocument(sentJson("s1", "晚点见"))));
        QVERIFY(show("/privatemsg/conversation?userId=wangxing"));
        const QList<Message> fixture = waitForConversation();
        QVERIFY(!fixture.isEmpty());
        // Queued after the first load, so only the refresh that follows the send returns just the
        // sent message; the count of fixture plus one later shows it was not added twice.
        m_api.service().setAnswer("GET", kConversation,
            FakeAnswer::json(200, QJsonDocument(QJsonArray {sentJson("s1", "晚点见")})));

        typeAndSend("晚点见");
        QTRY_COMPARE(m_api.service().requestsTo(kNew).size(), 1);
        QCOMPARE(formField(m_api.service().requestsTo(kNew).first(), "text"), "晚点见");
        // The reply goes to the id of the first displayed message of the loaded conversation.
        QCOMPARE(formField(m_api.service().requestsTo(kNew).first(), "in_reply_to_id"), fixture.first().id);
        QTRY_VERIFY(conversation().drafts.isEmpty());
        QTRY_VERIFY(!conversation().isRefreshing);
        QCOMPARE(rows()->rowCount(), fixture.size() + 1);
        // Row 0 is the newest message, keyed by the id the service gave it.
        QCOMPARE(rows()->index(0).data(ConversationListModel::KeyRole).toString(), "s1");
        QCOMPARE(controller()->text(), QString());
    }

    // A failed message says so; a click on it sends it again, once.
    void aClickOnAFailedMessageResendsIt()
    {
        // Two answers served in order: the first send fails with 500, the resend succeeds as "s2".
        m_api.service().setAnswers("POST", kNew,
            {FakeAnswer::json(500, QJsonDocument(QJsonObject {{"error", "busy"}})),
                FakeAnswer::json(200, QJsonDocument(sentJson("s2", "在吗")))});
        QVERIFY(show("/privatemsg/conversation?userId=wangxing"));
        waitForConversation();
        typeAndSend("在吗");
        // Waits until the newest row is marked resendable, meaning the first send failed.
        QTRY_COMPARE(
            rows()->rowCount() > 0 && rows()->index(0).data(ConversationListModel::ResendableRole).toBool(),
            true);
        QTRY_VERIFY(!conversation().isRefreshing);

        QQuickItem* bubble = newestBubble();
        QVERIFY(bubble);
        const QPoint centre
            = bubble->mapToScene(QPointF(bubble->width() / 2, bubble->height() / 2)).toPoint();
        // Two clicks on the same bubble; the final request count of 2 (the failed send plus one
        // resend) shows the second click sent nothing.
        QTest::mouseClick(&*m_window.view, Qt::LeftButton, {}, centre);
        QTest::mouseClick(&*m_window.view, Qt::LeftButton, {}, centre);
        QTRY_COMPARE(conversation().activityOf("s2"), std::optional(MessageActivity::Sent));
        QCOMPARE(m_api.service().requestsTo(kNew).size(), 2);
    }

    // "Report" sits on a capsule as wide as its word, inside the window; its
    // alert, whose two buttons both lead away, closes on Escape and leaves
    // the conversation where it was.
    void theReportAlertCanBeClosed()
    {
        QVERIFY(show("/privatemsg/conversation?userId=wangxing"));
        // Finds the shown item whose text is the localized "report" word, starting from the
        // window's root.
        QQuickItem* report = findShownItem(windowRoot(*m_window.view), showingText(qtTrId("messages-report")));
        QVERIFY(report);
        QQuickItem* capsule = report->parentItem();
        QVERIFY(capsule->width() >= report->implicitWidth());
        // The capsule's right edge must lie within the 500-wide view.
        QVERIFY(capsule->mapToScene(QPointF(capsule->width(), 0)).x() <= m_window.view->width());
        // Saved so the test can show that closing the alert did not navigate.
        const QString location = m_window.fixture->router->location();

        QTest::mouseClick(&*m_window.view, Qt::LeftButton, {},
            report->mapToScene(QPointF(report->width() / 2, report->height() / 2)).toPoint());
        // Exactly one alert with this title must open.
        QTRY_COMPARE(openAlertsTitled(*m_window.view, AppTexts::commonFeedbackAndReports()).size(), 1);
        QTest::keyClick(&*m_window.view, Qt::Key_Escape);
        QTRY_VERIFY(openAlertsTitled(*m_window.view, AppTexts::commonFeedbackAndReports()).isEmpty());
        QCOMPARE(m_window.fixture->router->location(), location);
    }

private:
    bool show(const QString& location)
    {
        // Same unique id and id as the sender in sentJson.
        const UserAccount me = RouterFixture::account("~tT5aLvO1tst", "tavlo_tester");
        m_window.route([&me](RouterFixture& fixture) { fixture.accounts.selected = me; });
        // A new cubit per call, over the storage init built for this test.
        m_messages = std::make_unique<MessageCubit>(m_api.repository(), m_storage);
        PageContext context = m_window.context(me);
        // The page asks for the cubit through this lambda, which is why the window must be reset
        // before m_messages.
        context.messages = [this] { return m_messages.get(); };
        return m_window.show(location, context, [this] { return m_api.repository(); });
    }

    // The conversation once its first load ended.
    QList<Message> waitForConversation()
    {
        // qWaitFor gives up after its default timeout; the empty list returned then is what
        // callers check with isEmpty.
        if (!QTest::qWaitFor([this] { return conversation().messages && !conversation().isLoadingMore; }))
            return {};
        return conversation().displayMessages();
    }

    void typeAndSend(const QString& text)
    {
        auto* field = m_window.page->findChild<QQuickItem*>("messageField");
        QVERIFY(field);
        // Focus first, so the key events sent to the view reach the field.
        field->forceActiveFocus();
        // Each character goes as a key event carrying only its text with Key_unknown, since
        // Chinese characters have no key code; Return then sends.
        for (const QChar character : text)
            QTest::sendKeyEvent(
                QTest::Click, &*m_window.view, Qt::Key_unknown, QString(character), Qt::NoModifier);
        QTest::keyClick(&*m_window.view, Qt::Key_Return);
    }

    // The bubble drawn lowest: the newest message's.
    QQuickItem* newestBubble() const
    {
        QList<QQuickItem*> bubbles;
        collectBubbles(m_window.page->findChild<QQuickItem*>("messageList"), bubbles);
        QQuickItem* newest = nullptr;
        for (QQuickItem* bubble : bubbles) {
            // The bubble with the largest scene y wins; on a tie the first one found stays, and
            // with no visible bubble the result is null.
            if (!newest || bubble->mapToScene({0, 0}).y() > newest->mapToScene({0, 0}).y())
                newest = bubble;
        }
        return newest;
    }

    // Delegates are items of the list, not its children as objects.
    static void collectBubbles(QQuickItem* item, QList<QQuickItem*>& bubbles)
    {
        // Walks the visual child tree; an invisible bubble is skipped but its children are still
        // searched.
        for (QQuickItem* child : item->childItems()) {
            if (child->objectName() == QLatin1String("bubble") && child->isVisible())
                bubbles.append(child);
            collectBubbles(child, bubbles);
        }
    }

    MessageCubit& messages() const { return *m_messages; }
    // Re-read on every call, so QTRY loops see each new state.
    ConversationState conversation() const { return m_messages->state().conversation("wangxing"); }
    ConversationPageController* controller() const
    {
        // The controller is read from the page's "controller" property.
        return m_window.page->property("controller").value<ConversationPageController*>();
    }
    ConversationListModel* rows() const { return controller()->rows(); }

    FakeApi m_api;
    std::optional<QTemporaryDir> m_dir;
    std::shared_ptr<CubitStorage> m_storage;
    std::unique_ptr<MessageCubit> m_messages;
    // Declared last, so it is destroyed first, before the cubit and storage it uses.
    PageWindow m_window;
};

QTEST_MAIN(TestMessagesWindow)
#include "tst_messages_window.moc"
