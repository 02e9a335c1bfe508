/*
 * Exercises the compose card: first CardPlacement's arithmetic on table rows, then the real card
 * opened by a MainRouter from RouterFixture inside a QQuickView, with a FakeApi service, an
 * AccountActivityCubit over the draft box and a temporary folder per test. init makes the folder,
 * its draft_images folder, the storage and the activity; open builds the fixture, the page cache
 * and the window on its first call in a test, then pushes a location and moves the cached page
 * item into the window; cleanup drops them again. Alerts records each alert a card's notices raise
 * so a test can read its title and message and press its buttons. Tests type with key clicks and
 * click real items, then check the controller, the cubit's state, the files and the requests the
 * service received.
 */
#include "common/HostChannel.h"
#include "common/HostChannelNames.h"
#include "core/l10n/AppTexts.h"
#include "core/util/DroppedMedia.h"
#include "data/boxes/CubitStorage.h"
#include "data/boxes/JsonText.h"
#include "data/boxes/RecordBoxes.h"
#include "data/store/Preferences.h"
#include "logic/activity/AccountActivityCubit.h"
#include "logic/compose/ComposeCubit.h"
#include "screens/compose/CardPlacement.h"
#include "screens/compose/ComposeController.h"
#include "screens/compose/ComposePageObject.h"
#include "shell/router/ApplicationPages.h"
#include "shell/router/PageSubtreeKeys.h"
#include "shell/startup/QmlEngineSetup.h"
#include "shell/ui/dialogs/AlertButtonItem.h"

#include "tests/common/AwaitTask.h"
#include "tests/common/FakeApi.h"
#include "tests/common/NoisyImages.h"
#include "tests/common/PrivateServices.h"
#include "tests/common/TestClip.h"
#include "tests/common/WindowItems.h"
#include "tests/shell/router/RouterFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QThreadPool>

#include <optional>

using namespace tavlo;
using namespace tavlo::fake;
using tavlo::test::noisyImage;
using tavlo::test::writeImage;

namespace {

// Paths on the service: a post with a photo goes to the upload, one without to the update.
const QByteArray kUpload = "/photos/upload.json";
const QByteArray kUpdate = "/statuses/update.json";

UserProfile userNamed(const QString& id, const QString& screenName)
{
    UserProfile user;
    user.id = id;
    // Users are addressed by their id with a leading "~", as the account "~me" is.
    user.uniqueId = "~" + id;
    user.screenName = screenName;
    return user;
}

Status statusBy(const QString& id, const UserProfile& user, const QString& text)
{
    Status status;
    status.id = id;
    status.rawId = 9;
    status.user = user;
    status.text = text;
    return status;
}

QString mention(const QString& id, const QString& name)
{
    // The markup a status text carries for an @-mention: a link to the user's id that shows the
    // name.
    return QStringLiteral("@<a href=\"http://fanfou.com/%1\" class=\"former\">%2</a>").arg(id, name);
}

FakeAnswer postedAnswer(const QString& text)
{
    // A successful post as the service answers it: a status with the given text by the account
    // "me".
    return FakeAnswer::json(200,
        QJsonDocument(QJsonObject {{"id", "p1"}, {"rawid", 101}, {"text", text},
            {"user", QJsonObject {{"id", "me"}, {"unique_id", "~me"}, {"screen_name", "Me"}}}}));
}

// Types the text as single key presses.
void typeText(QWindow* window, const QString& text)
{
    // toLatin1 gives 0 for characters outside Latin-1, so only ASCII text types as written; every
    // caller passes ASCII.
    for (const QChar character : text)
        QTest::keyClick(window, character.toLatin1());
}

// The buttons of the last alert the page showed, by title.
struct Alerts {
    // The spy is connected when the card is made, so it sees only that card's alerts.
    explicit Alerts(ComposeNotices* notices)
        : spy(notices, &ComposeNotices::alertShown)
    {
    }

    // Each alert's signal carries the title first, then the message, then the list of its actions.
    QString lastTitle() const { return spy.isEmpty() ? QString() : spy.last().at(0).toString(); }
    QString lastMessage() const { return spy.isEmpty() ? QString() : spy.last().at(1).toString(); }
    // Looks through the last alert's actions for an AlertButtonItem with this title and triggers
    // it; false when no alert came or no button matches.
    bool press(const QString& title)
    {
        if (spy.isEmpty())
            return false;
        for (const QVariant& action : spy.last().at(2).toList()) {
            auto* button = qobject_cast<AlertButtonItem*>(action.value<QObject*>());
            if (button && button->title() == title) {
                button->trigger();
                return true;
            }
        }
        return false;
    }

    QSignalSpy spy;
};

} // namespace

// The compose card as the router opens it over the home timeline, in a
// window, with the fake service behind the account activity.
class TestComposePage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_api.start());
        m_private.emplace();
        m_engine.emplace();
        setUpQmlEngine(*m_engine, *m_private->services);
        m_private->services->preferences().setMultiPhotoTooltipShown(false);
    }

    void init()
    {
        // Each test gets a new temporary folder; emplace removes the previous one.
        m_dir.emplace();
        m_images = m_dir->filePath("draft_images");
        QVERIFY(QDir().mkpath(m_images));
        m_storage = CubitStorage::build(m_dir->filePath("support"));
        // The activity uses the service's real draft box and this test's images folder, so the
        // tests can look at both.
        m_activity
            = std::make_unique<AccountActivityCubit>(m_private->services->recordBoxes().drafts(), m_images,
                m_private->services->events(), m_private->services->hostChannels(), m_network, m_storage);
        // Requests of earlier tests are forgotten, so the counts below belong to this test only.
        m_api.service().clearRequests();
    }

    void cleanup()
    {
        // The alerts go first, as their spy watches the card's notices; the window, page cache and
        // router fixture then go before the activity and storage they were given, and the next
        // open builds them again.
        m_alerts.reset();
        m_view.reset();
        m_pages.reset();
        m_fixture.reset();
        m_activity.reset();
        m_storage.reset();
    }

    void cardTop_data()
    {
        QTest::addColumn<double>("screen");
        QTest::addColumn<double>("keyboard");
        QTest::addColumn<double>("card");
        QTest::addColumn<double>("top");
        QTest::newRow("short card: a third down") << 900.0 << 0.0 << 300.0 << 297.0;
        // 900 - 700 = 200 puts the card's bottom on the screen's bottom.
        QTest::newRow("tall card: bottom on the screen's") << 900.0 << 0.0 << 700.0 << 200.0;
        // With a top safe area of 20 the card starts at 20 + 8 = 28.
        QTest::newRow("taller than the screen: 8 below the top") << 900.0 << 0.0 << 1200.0 << 28.0;
        // 900 - 400 - 300 = 200: the card's bottom sits on the keyboard's top.
        QTest::newRow("the keyboard lifts it") << 900.0 << 400.0 << 300.0 << 200.0;
    }

    void cardTop()
    {
        QFETCH(double, screen);
        QFETCH(double, keyboard);
        QFETCH(double, card);
        QFETCH(double, top);
        // A top safe area of 20.
        QCOMPARE(CardPlacement::top(screen, keyboard, 0, 20, card), top);
    }

    void cardMoveTime_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<double>("screen");
        QTest::addColumn<int>("ms");
        // A move of 50 on an 800 screen takes 20 ms; the other rows show a move of 1 cut down to
        // 0, a move of 600 held at the 200 cap, and a 300 screen with no room for a move.
        QTest::newRow("a short move") << 300.0 << 250.0 << 800.0 << 20;
        QTest::newRow("fractions are cut") << 300.0 << 299.0 << 800.0 << 0;
        QTest::newRow("at most 200") << 600.0 << 0.0 << 800.0 << 200;
        QTest::newRow("no room: a jump") << 200.0 << 100.0 << 300.0 << 0;
    }

    void cardMoveTime()
    {
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(double, screen);
        QFETCH(int, ms);
        QCOMPARE(CardPlacement::moveMilliseconds(from, to, screen, 0, 0), ms);
    }

    // The done-when: a post with a photo reaches the service as a multipart
    // upload and the card closes upwards.
    void aPostWithABigPhotoIsUploadedAndTheCardCloses()
    {
        // Full quality on 4000 by 3000 noise keeps the JPEG large; the check below makes sure it
        // passes 8 MiB.
        const QString big = writeImage(noisyImage({4000, 3000}), m_dir->filePath("Tavlo big.jpg"), 100);
        QVERIFY(QFileInfo(big).size() > 8 * 1024 * 1024);
        // Opened with the application: the card takes it once it shows.
        QVERIFY(open("/compose/media",
            QVariant::fromValue(QList<DroppedMedia> {{.path = big, .kind = DroppedMedia::Kind::Image}})));
        QTRY_VERIFY_WITH_TIMEOUT(!controller()->attachment()->photoPath().isEmpty(), 60000);
        const QString attached = controller()->attachment()->photoPath();
        QVERIFY(attached.startsWith(m_images));
        // The copy in the draft images folder was shrunk to at most 4 MiB.
        QVERIFY(QFileInfo(attached).size() <= 4 * 1024 * 1024);

        m_api.service().setAnswer("POST", kUpload, postedAnswer("with a photo"));
        // The editor has the keys again once the preparation's overlay is gone.
        QTRY_VERIFY(item("composeEditor")->hasActiveFocus());
        typeText(&*m_view, "with a photo");
        // "with a photo" is 12 characters out of the 140 allowed.
        QCOMPARE(controller()->remaining(), 140 - 12);
        // Ctrl+Return sends, and the card goes back to the home timeline.
        QTest::keySequence(&*m_view, QKeySequence("Ctrl+Return"));
        QTRY_COMPARE(m_fixture->router->location(), "/home");
        QTRY_COMPARE(m_api.service().requestsTo(kUpload).size(), 1);
        const QByteArray body = m_api.service().requestsTo(kUpload).constFirst().body;
        // The status text is its own multipart field, followed by the attached file under its name
        // in the images folder.
        QVERIFY(body.contains("name=\"status\"\r\n\r\nwith a photo\r\n"));
        QVERIFY(body.contains("filename=\"" + QFileInfo(attached).fileName().toUtf8() + "\""));
        // After a successful post no draft is left.
        QTRY_VERIFY(m_private->services->recordBoxes().drafts().keys().isEmpty());
    }

    // Each picker opens from its button, a real click, over the card (the
    // card is made before it is in a window), with its Open and Cancel.
    void aPickerOpensFromItsButton_data()
    {
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("picker");
        QTest::newRow("photos") << "photo"
                                << "composePhotoPicker";
        QTest::newRow("a video") << "gif"
                                 << "composeVideoPicker";
    }

    void aPickerOpensFromItsButton()
    {
        QFETCH(QString, icon);
        QFETCH(QString, picker);
        QVERIFY(open("/compose/new"));
        // The picker already exists in the card before its button is clicked.
        QObject* dialog = m_page->findChild<QObject*>(picker);
        QVERIFY(dialog);
        QVERIFY(clickButton(icon));
        QTRY_VERIFY(dialog->property("visible").toBool());
        QTRY_VERIFY(findShownItem(windowRoot(*m_view), named("fileDialogListView")));
        QVERIFY(findShownItem(windowRoot(*m_view), showingText("Open")));
        QVERIFY(findShownItem(windowRoot(*m_view), showingText("Cancel")));
        QVERIFY(clickShownItem(*m_view, showingText("Cancel")));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        // The editor has the keys again.
        QTRY_VERIFY(item("composeEditor")->hasActiveFocus());
    }

    // The photo chosen in the picker is attached, made ready for upload.
    void thePhotoChosenInThePickerIsAttached()
    {
        QVERIFY(!writeImage(noisyImage({64, 48}), m_dir->filePath("picked.jpg")).isEmpty());
        QVERIFY(open("/compose/new"));
        QObject* dialog = m_page->findChild<QObject*>("composePhotoPicker");
        QVERIFY(dialog);
        // The picker opens in the test's folder, so picked.jpg is listed.
        dialog->setProperty("currentFolder", QUrl::fromLocalFile(m_dir->path()));
        QVERIFY(clickButton("photo"));
        QTRY_VERIFY(dialog->property("visible").toBool());
        // A file row of the dialog is matched by its object name's prefix and the file name it
        // shows.
        const auto pickedFile = [](QQuickItem* item) {
            return item->objectName().startsWith("fileDialogDelegate")
                && item->property("fileName").toString() == "picked.jpg";
        };
        QTRY_VERIFY(findShownItem(windowRoot(*m_view), pickedFile));
        QVERIFY(clickShownItem(*m_view, pickedFile));
        QVERIFY(clickShownItem(*m_view, showingText("Open")));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(!controller()->attachment()->photoPath().isEmpty(), 20000);
        expectThePhotoAttachedAndTheKeysInTheEditor();
    }

    // The GIF maker pushed over the card takes the keys; once it goes, with
    // a GIF or without, the editor has them back.
    void theEditorHasTheKeysAfterTheGifMaker()
    {
        const QString clip = m_dir->filePath("clip.mp4");
        QVERIFY(makeTestClip(clip, "testsrc2=size=160x120:rate=10", 1));
        QVERIFY(open("/compose/new"));
        // A refused push of the trimmer ends the wait below at once and its detail is printed.
        QSignalSpy refused(m_fixture->router.get(), &MainRouter::pageFailed);
        controller()->attachment()->handleVideo(clip);
        QTRY_VERIFY(m_fixture->router->location().startsWith("/trimmer") || !refused.isEmpty());
        QVERIFY2(refused.isEmpty(),
            refused.isEmpty() ? "" : qPrintable(refused.first().first().value<Failure>().detail));
        // What the GIF maker's page does.
        QQuickItem maker(m_view->contentItem());
        maker.forceActiveFocus();
        QVERIFY(!item("composeEditor")->hasActiveFocus());
        m_fixture->router->pop();
        QTRY_COMPARE(m_fixture->router->location(), "/compose/new");
        QTRY_VERIFY(item("composeEditor")->hasActiveFocus());
        typeText(&*m_view, "back");
        QCOMPARE(item("composeEditor")->property("text").toString(), "back");
    }

    void aReplySelectsTheOtherMentions()
    {
        const Status replied = statusBy("s1", userNamed("author", "Author"),
            mention("author", "Author") + " " + mention("b", "Bea") + " " + mention("me", "Me") + " hi");
        QVERIFY(open("/compose/reply", QVariant::fromValue(replied)));
        QQuickItem* editor = item("composeEditor");
        // The reply names the author and the other mentioned users but not the account itself, and
        // the others are selected so typing replaces them.
        QCOMPARE(editor->property("text").toString(), "@Author @Bea ");
        QCOMPARE(editor->property("selectedText").toString(), "@Bea ");
        typeText(&*m_view, "thanks");
        QCOMPARE(editor->property("text").toString(), "@Author thanks");
        QCOMPARE(compose()->state().status.text.value_or(""), "@Author thanks");
        // The reply points at the status it answers, s1.
        QCOMPARE(compose()->state().status.inReplyToStatusId.value_or(""), "s1");
    }

    void aRepostCountsItsSuffix_data()
    {
        QTest::addColumn<bool>("fullRepostText");
        QTest::addColumn<QString>("editorText");
        QTest::newRow("the quote added when posting") << false << "";
        // 转@Author hello: the repost marker, the author's mention and the reposted text.
        QTest::newRow("the whole text in the editor") << true << "转@Author hello";
    }

    void aRepostCountsItsSuffix()
    {
        QFETCH(bool, fullRepostText);
        QFETCH(QString, editorText);
        const Status reposted = statusBy("s2", userNamed("author", "Author"), "hello");
        QVERIFY(open("/compose/repost", QVariant::fromValue(reposted), fullRepostText));
        QQuickItem* editor = item("composeEditor");
        QCOMPARE(editor->property("text").toString(), editorText);
        QCOMPARE(editor->property("cursorPosition").toInt(), 0);
        // 转@Author hello is 1 + 7 + 1 + 5 = 14 characters, counted whether or not it is in the
        // editor.
        QCOMPARE(controller()->remaining(), 140 - 14);
        // A repost may go without a word.
        QVERIFY(controller()->canSend());
        typeText(&*m_view, "ok");
        // Typing "ok" makes the editor's text 16 characters long; the added quote counts one more,
        // 17.
        QCOMPARE(controller()->remaining(), fullRepostText ? 140 - 16 : 140 - 17);
    }

    void closingWithoutChangesAsksNothing()
    {
        QVERIFY(open("/compose/new"));
        Alerts& alerts = *m_alerts;
        // Escape closes the card; with nothing changed no alert asks first.
        QTest::keyClick(&*m_view, Qt::Key_Escape);
        QTRY_COMPARE(m_fixture->router->location(), "/home");
        QCOMPARE(alerts.spy.size(), 0);
    }

    void savingAfterReplacingThePhoto_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::newRow("save deletes the replaced photo") << "save";
        QTest::newRow("discard keeps every file") << "discard";
        QTest::newRow("back stays") << "back";
    }

    void savingAfterReplacingThePhoto()
    {
        QFETCH(QString, choice);
        // The draft's photo lies in the images folder, the new photo outside it.
        const QString former = writeImage(noisyImage({64, 48}), m_images + "/former.jpg");
        const QString outside = writeImage(noisyImage({64, 48}), m_dir->filePath("outside.jpg"));
        Status status = statusBy("d1", userNamed("me", "Me"), "draft text");
        status.photo = StatusPhoto {};
        status.photo->filePath = former;
        const Draft draft = storedDraft(status);

        QVERIFY(open("/compose/draft", QVariant::fromValue(draft)));
        QCOMPARE(controller()->attachment()->photoPath(), former);
        QCOMPARE(item("composeEditor")->property("text").toString(), "draft text");
        // The new photo is copied into the images folder and replaces the draft's.
        awaitTask(controller()->attachment()->prepareImages({outside}));
        const QString replacement = controller()->attachment()->photoPath();
        QVERIFY(replacement.startsWith(m_images));

        Alerts& alerts = *m_alerts;
        QTest::keyClick(&*m_view, Qt::Key_Escape);
        QCOMPARE(alerts.lastTitle(), qtTrId("compose-save-changes"));
        const QString button = choice == "save" ? qtTrId("compose-save")
            : choice == "discard"               ? qtTrId("compose-discard")
                                                : qtTrId("common-back");
        QVERIFY(alerts.press(button));

        // The replaced photo goes on a worker.
        QTRY_COMPARE(QFile::exists(former), choice != "save");
        // The new copy and the file it came from stay in every case.
        QVERIFY(QFile::exists(replacement));
        QVERIFY(QFile::exists(outside));
        QTRY_COMPARE(
            m_fixture->router->location(), choice == "back" ? QString("/compose/draft") : QString("/home"));
        const Draft stored = *m_private->services->recordBoxes().drafts().get("d1");
        const Status saved = Status::fromJson(
            JsonText::decode(stored.statusJson.toUtf8()).toObject(), StatusPhoto::Origin::LocalStore);
        // The stored draft names the new photo only after saving.
        QCOMPARE(saved.photo->filePath.value_or(""), choice == "save" ? replacement : former);
    }

    // The draft's photo is looked at on a worker: one that is gone or cannot
    // be read is told once the card shows and the draft goes on without it;
    // a readable one stays.
    void aDraftsPhotoIsChecked_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // A null array means no file is written; the empty one writes a file of no bytes; the
        // readable one writes four bytes.
        QTest::newRow("gone") << QByteArray() << AppTexts::composePhotoNoLongerExists();
        QTest::newRow("empty") << QByteArray("") << AppTexts::composePhotoCantBeRead();
        QTest::newRow("readable") << QByteArray("jpeg") << QString();
    }

    void aDraftsPhotoIsChecked()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString photo = m_images + "/draft.jpg";
        if (!bytes.isNull()) {
            QFile file(photo);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        Status status = statusBy("d2", userNamed("me", "Me"), "kept text");
        status.photo = StatusPhoto {};
        status.photo->filePath = photo;
        QVERIFY(open("/compose/draft", QVariant::fromValue(storedDraft(status))));
        Alerts& alerts = *m_alerts;
        QCOMPARE(item("composeEditor")->property("text").toString(), "kept text");
        if (reason.isEmpty()) {
            // Every worker answered: the check, and the size the menu shows.
            QThreadPool::globalInstance()->waitForDone();
            QCoreApplication::processEvents();
            QVERIFY(!controller()->attachment()->sizeText().isEmpty());
            QCOMPARE(controller()->attachment()->photoPath(), photo);
            QVERIFY(compose()->state().status.photo);
            QCOMPARE(alerts.spy.size(), 0);
            return;
        }
        // A gone or unreadable photo shows an alert once the card is shown, and the draft loses
        // its photo.
        QTRY_COMPARE(alerts.lastTitle(), qtTrId("compose-photo-missing"));
        QCOMPARE(alerts.lastMessage(), AppTexts::composePhotoGone(reason));
        QVERIFY(controller()->attachment()->photoPath().isEmpty());
        QVERIFY(!compose()->state().status.photo);
    }

    // A failed post stays a draft marked failed, and reopens with its text.
    void aFailedPostReopensWithItsText()
    {
        // The service refuses the post with a 500.
        m_api.service().setAnswer(
            "POST", kUpdate, FakeAnswer::json(500, QJsonDocument(QJsonObject {{"error", "busy"}})));
        QVERIFY(open("/compose/new"));
        typeText(&*m_view, "try again later");
        // The draft's id is the status id of the card, read before sending.
        const QString draftId = compose()->state().status.id;
        QTest::keySequence(&*m_view, QKeySequence("Ctrl+Return"));
        // The activity marks the draft as failed, and the draft stays in the box.
        QTRY_COMPARE(m_activity->state().activityOf(draftId), StatusActivity::PostFailed);
        const std::optional<Draft> draft = m_private->services->recordBoxes().drafts().get(draftId);
        QVERIFY(draft);

        QVERIFY(open("/compose/draft", QVariant::fromValue(*draft)));
        QCOMPARE(item("composeEditor")->property("text").toString(), "try again later");
    }

    void mentionChipsCompleteTheName()
    {
        // The users on screen are alice, Bob and malcolm; "@al" matches alice and malcolm, not
        // Bob.
        m_activity->onScreenUserProfiles().update({statusBy("a", userNamed("alice", "alice"), "x"),
            statusBy("b", userNamed("bob", "Bob"), "y"), statusBy("c", userNamed("u3", "malcolm"), "z")});
        QVERIFY(open("/compose/new"));
        typeText(&*m_view, "hi @al");
        QCOMPARE(controller()->mentionNames(), (QStringList {"alice", "malcolm"}));
        QQuickItem* chips = item("composeMentionChips");
        QTRY_VERIFY(chips->isVisible());
        // A real click on the second chip.
        QQuickItem* chip = nullptr;
        for (QQuickItem* child : chips->childItems()) {
            if (child->property("name").toString() == "malcolm")
                chip = child;
        }
        QVERIFY(chip);
        // The chip must be laid out before the click, or the click lands beside it.
        QTRY_VERIFY(chip->width() > 0);
        QTest::mouseClick(&*m_view, Qt::LeftButton, {},
            chip->mapToScene({chip->width() / 2, chip->height() / 2}).toPoint());
        // The chip replaces "al" with the whole name and a space, and the chips go away.
        QCOMPARE(item("composeEditor")->property("text").toString(), "hi @malcolm ");
        QVERIFY(controller()->mentionNames().isEmpty());
        typeText(&*m_view, "x");
        QCOMPARE(item("composeEditor")->property("text").toString(), "hi @malcolm x");
    }

    void threePhotosAreStitched()
    {
        QVERIFY(open("/compose/new"));
        // Photos of 300 by 400, 300 by 200 and 600 by 300.
        const QStringList photos {writeImage(noisyImage({300, 400}), m_dir->filePath("a.jpg")),
            writeImage(noisyImage({300, 200}), m_dir->filePath("b.png")),
            writeImage(noisyImage({600, 300}), m_dir->filePath("c.jpg"))};
        awaitTask(controller()->attachment()->prepareImages(photos));
        const QImage stitched(controller()->attachment()->photoPath());
        // The third photo is halved to 300 wide and 150 high, so the stack is 300 wide and 400 +
        // 200 + 150 high.
        QCOMPARE(stitched.width(), 300);
        QCOMPARE(stitched.height(), 400 + 200 + 150);
        QVERIFY(controller()->canSend());
    }

    // A HEIC, which the library does not read, goes to the host's converter
    // and its JPEG is attached.
    void aHeicIsConvertedByTheHost()
    {
        // The host side of the converter channel: it records the input path, writes a 64 by 48
        // image to the output path and replies whether that write worked.
        HostChannel host(&m_private->messenger, channels::kRawConverter, HostMessenger::Side::Host);
        QString asked;
        host.setMethodCallHandler([&asked](QString, QVariant arguments) -> QCoro::Task<ChannelReply> {
            const QVariantMap paths = arguments.toMap();
            asked = paths.value(channels::rawConverter::kInputPath).toString();
            const QString output = paths.value(channels::rawConverter::kOutputPath).toString();
            co_return ChannelReply::of(!writeImage(noisyImage({64, 48}), output).isEmpty());
        });
        const QString heic = m_dir->filePath("IMG_0001.HEIC");
        QFile file(heic);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Bytes no decoder of the library takes.
        file.write(QByteArray(200, 'h'));
        file.close();

        QVERIFY(open("/compose/new"));
        awaitTask(controller()->attachment()->prepareImages({heic}));
        QCOMPARE(asked, heic);
        expectThePhotoAttachedAndTheKeysInTheEditor();
    }

    // The GIF the maker hands back is copied into the draft images folder and
    // its own file goes; one over the limit is used only when asked to.
    void aReturnedGif_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("attached");
        QTest::newRow("within the limit") << qint64(1000) << "" << true;
        // 3,200,000 bytes is over the limit and asks first; 1000 bytes does not.
        QTest::newRow("over it, used anyway") << qint64(3200000) << "use" << true;
        QTest::newRow("over it, cancelled") << qint64(3200000) << "cancel" << false;
    }

    void aReturnedGif()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, answer);
        QFETCH(bool, attached);
        QVERIFY(open("/compose/new"));
        const QString exported = m_dir->filePath("exported.gif");
        QFile file(exported);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(bytes, 'g'));
        file.close();
        Alerts& alerts = *m_alerts;
        awaitTask(controller()->attachment()->receiveGif(exported));
        if (!answer.isEmpty()) {
            QCOMPARE(alerts.lastTitle(), AppTexts::composeGifTooLarge());
            QVERIFY(alerts.press(answer == "use" ? AppTexts::composeUseAnyway() : AppTexts::commonCancel()));
        }
        // The files are handled on a worker.
        QTRY_VERIFY(!QFile::exists(exported));
        QTRY_COMPARE(!controller()->attachment()->photoPath().isEmpty(), attached);
        const QString photo = controller()->attachment()->photoPath();
        QCOMPARE(!photo.isEmpty(), attached);
        if (attached) {
            QCOMPARE(QFileInfo(photo).dir().absolutePath(), QDir(m_images).absolutePath());
            QVERIFY(QFileInfo(photo).fileName().endsWith(".gif"));
            // The GIF is copied unchanged, with its size in bytes.
            QCOMPARE(QFileInfo(photo).size(), bytes);
            QVERIFY(controller()->attachment()->isGif());
            QTRY_COMPARE(controller()->attachment()->sizeText(),
                AppTexts::composeGifSize(QString::number(double(bytes) / 1024 / 1024, 'f', 2)));
        }
    }

private:
    // The 64x48 photo was copied into the draft images folder and typing
    // reaches the editor again.
    void expectThePhotoAttachedAndTheKeysInTheEditor()
    {
        const QString attached = controller()->attachment()->photoPath();
        QVERIFY(attached.startsWith(m_images));
        // Both the picked photo and the host's converted one are 64 by 48.
        QCOMPARE(QImage(attached).size(), QSize(64, 48));
        QTRY_VERIFY(item("composeEditor")->hasActiveFocus());
        typeText(&*m_view, "picked");
        QCOMPARE(item("composeEditor")->property("text").toString(), "picked");
    }

    Draft storedDraft(const Status& status)
    {
        // The draft is saved through the activity, then read back from the draft box by the id it
        // returned.
        const QString id
            = m_activity->saveDraft(status, RouterFixture::account("~me", "me"), std::nullopt, false);
        return *m_private->services->recordBoxes().drafts().get(id);
    }

    // Opens the card over the home timeline in a window of 500 by 720.
    bool open(const QString& location, const QVariant& extra = {}, bool fullRepostText = false)
    {
        // The fixture is built on the first open in a test, since cleanup drops it; later opens in
        // the same test reuse the router and window, and fullRepostText counts only on that first
        // call.
        if (!m_fixture) {
            m_fixture.emplace(true, QUrl::fromLocalFile(plainPage()));
            registerApplicationPages(m_fixture->catalog);
            // The application's page, and a watch on the alerts of each card made.
            m_fixture->catalog.registerPage<ComposePageRequest>(
                m_fixture->catalog.find(ComposePageRequest {})->component,
                [this](const ComposePageRequest& request, const PageContext& context) {
                    auto page = std::make_unique<ComposePageObject>(request, context);
                    m_alerts = std::make_unique<Alerts>(
                        page->property("controller").value<ComposeController*>()->notices());
                    return page;
                });
            m_fixture->fullRepostText = fullRepostText;
            MainRouter& router = m_fixture->build();
            PageContext context;
            context.router = &router;
            context.account = RouterFixture::account("~me", "me");
            context.account.profile.screenName = "Me";
            context.account.credentials = Credentials {"test-access-token", "test-access-secret"};
            context.events = &m_private->services->events();
            context.activity = m_activity.get();
            context.preferences = &m_private->services->preferences();
            context.host = &m_private->services->hostChannels();
            // Where the GIF maker writes.
            context.documentsFolder = m_dir->filePath("documents");
            // Only the account "~me" is known; any other id gives no account.
            context.accountWithId = [](const QString& id) -> std::optional<UserAccount> {
                if (id != u"~me")
                    return std::nullopt;
                UserAccount me = RouterFixture::account("~me", "me");
                me.profile.screenName = "Me";
                me.credentials = Credentials {"test-access-token", "test-access-secret"};
                return me;
            };
            // Each page made gets a copy of this context, with the service's repository filled in
            // at that time.
            m_pages = std::make_unique<PageSubtreeKeys>(*m_engine, m_fixture->catalog, [this, context] {
                PageContext own = context;
                own.repository = m_api.repository();
                return own;
            });
            m_pages->follow(router);
            m_fixture->router->setPageCache(m_pages.get());
            m_view.emplace();
            m_view->resize(500, 720);
            m_view->show();
            m_view->requestActivate();
            // Key clicks reach only an active window, so open fails if the window never becomes
            // active.
            if (!QTest::qWaitForWindowActive(&*m_view))
                return false;
        }
        m_view->show();
        m_view->requestActivate();
        m_fixture->router->push(location, extra);
        // The push is done once the router's location is under /compose.
        if (!QTest::qWaitFor([this] { return m_fixture->router->location().startsWith("/compose"); }))
            return false;
        // The page item is taken from the cache by the key of the top page.
        CachedPage* page = m_pages->find(m_fixture->router->configuration().top()->pageKey);
        if (!page || !page->item)
            return false;
        m_page = page->item;
        m_page->setParentItem(m_view->contentItem());
        m_page->setSize({500, 720});
        // Ready only when the editor has the focus, as tests start typing right away.
        return QTest::qWaitFor(
            [this] { return item("composeEditor") && item("composeEditor")->hasActiveFocus(); });
    }

    // Clicks the accessory bar's button with this icon.
    bool clickButton(const QString& icon)
    {
        return clickShownItem(
            *m_view, [icon](QQuickItem* item) { return item->property("iconName").toString() == icon; });
    }

    QString plainPage()
    {
        // The file is written on the first call only; later calls return the same name.
        if (!m_plainPage.isOpen() && m_plainPage.open()) {
            m_plainPage.write("import QtQuick\nItem {}\n");
            m_plainPage.flush();
        }
        return m_plainPage.fileName();
    }

    QQuickItem* item(const char* name) const
    {
        // Null before the first open, so lookups need no page.
        return m_page ? m_page->findChild<QQuickItem*>(name) : nullptr;
    }
    ComposeController* controller() const
    {
        return m_page->property("controller").value<ComposeController*>();
    }
    ComposeCubit* compose() const { return m_page->property("compose").value<ComposeCubit*>(); }

    FakeApi m_api;
    NetworkTransport m_network;
    std::optional<PrivateServices> m_private;
    std::optional<QQmlEngine> m_engine;
    std::optional<QTemporaryDir> m_dir;
    QString m_images;
    std::shared_ptr<CubitStorage> m_storage;
    std::unique_ptr<AccountActivityCubit> m_activity;
    // The name template ends in .qml so the engine loads the file as a QML page.
    QTemporaryFile m_plainPage {QDir::tempPath() + "/PlainPageXXXXXX.qml"};
    std::optional<RouterFixture> m_fixture;
    std::unique_ptr<PageSubtreeKeys> m_pages;
    std::optional<QQuickView> m_view;
    // A QPointer, so it becomes null if the page item is deleted.
    QPointer<QQuickItem> m_page;
    std::unique_ptr<Alerts> m_alerts;
};

QTEST_MAIN(TestComposePage)
#include "tst_compose_page.moc"
