/*
 * Checks how a ComposeCubit sets up the status being written from a reply target, a repost, a
 * draft and the account, and how it turns editor text into the posted text. The helpers build
 * minimal users and statuses. composing fills the constructor's arguments in their order: no
 * draft, the full-repost-text flag, reply target, initial text, no dropped media, repost target
 * and the poster's account. Each test builds a fresh cubit and then either inspects state().status
 * and state().placeholder or calls postText, repostSuffixText and updateStatus directly.
 */
#include "core/l10n/AppTexts.h"
#include "data/boxes/Draft.h"
#include "logic/compose/ComposeCubit.h"

#include <QTest>

#include <memory>
#include <optional>

using namespace tavlo;

namespace {

UserProfile userNamed(const QString& id, const QString& screenName)
{
    UserProfile user;
    user.id = id;
    user.screenName = screenName;
    return user;
}

Status statusBy(const QString& id, const UserProfile& user, std::optional<QString> text)
{
    Status status;
    status.id = id;
    status.rawId = 7;
    status.user = user;
    status.text = std::move(text);
    return status;
}

UserAccount account()
{
    // The poster is user id "me", which the reply test expects as status.user.id.
    return UserAccount {"~me", userNamed("me", "Me"), {}};
}

std::unique_ptr<ComposeCubit> composing(std::optional<Status> replyTo, std::optional<Status> repostOf,
    bool fullRepostText = false, const QString& initialText = "hello")
{
    return std::make_unique<ComposeCubit>(std::nullopt, fullRepostText, std::move(replyTo), initialText,
        QList<DroppedMedia>(), std::move(repostOf), account());
}

const UserProfile kX = userNamed("x-id", "x");

} // namespace

class TestComposeCubit : public QObject {
    Q_OBJECT
private slots:
    void replyStartsWithTheMention()
    {
        // The reply target's text holds no mentions, so only its author's screen name goes before
        // the initial text, giving "@x hello".
        const auto cubit = composing(statusBy("r1", kX, "<b>hi</b>"), std::nullopt);
        const Status& status = cubit->state().status;

        QCOMPARE(status.text, std::optional<QString>("@x hello"));
        QCOMPARE(status.inReplyToStatusId, std::optional<QString>("r1"));
        QCOMPARE(status.inReplyToUserId, std::optional<QString>("x-id"));
        QCOMPARE(status.inReplyToScreenName, std::optional<QString>("x"));
        QCOMPARE(status.inReplyToStatus->id, QStringLiteral("r1"));
        QVERIFY(!status.repostStatusId);
        QCOMPARE(status.user.id, QStringLiteral("me"));
        // No id is passed in; the cubit supplies one, and the test only requires it to be
        // non-empty.
        QVERIFY(!status.id.isEmpty());
        // With no repost, the placeholder is the standard compose prompt.
        QCOMPARE(cubit->state().placeholder, AppTexts::composePlaceholder());
    }

    void repostSuffixQuotesThePlainText_data()
    {
        // A null text stands for an absent one.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("suffix");

        // The suffix is the repost prefix, "@", the screen name and a space, then the reposted
        // text with tags removed and entities decoded. With no text, only the first part is left.
        QTest::newRow("absent text") << QString() << "转@x ";
        QTest::newRow("markup and entities") << "see <a href=\"/y\">@y</a> &amp; <b>more</b>"
                                             << "转@x see @y & more";
    }

    void repostSuffixQuotesThePlainText()
    {
        QFETCH(QString, text);
        QFETCH(QString, suffix);
        // A null QString row becomes an absent text, so the status has no text at all rather than
        // an empty one.
        const Status reposted = statusBy("p1", kX, text.isNull() ? std::nullopt : std::optional(text));

        QCOMPARE(ComposeCubit::repostSuffixText(reposted), suffix);
        const auto cubit = composing(std::nullopt, reposted);
        // A repost shows its suffix as the placeholder.
        QCOMPARE(cubit->state().placeholder, suffix);
        QCOMPARE(cubit->state().status.repostStatusId, std::optional<QString>("p1"));
        QCOMPARE(cubit->state().status.repostScreenName, std::optional<QString>("x"));
    }

    void postTextOfARepost_data()
    {
        QTest::addColumn<bool>("fullRepostText");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("posted");

        // With the flag off, the suffix is appended: alone for an empty editor, after a space
        // otherwise. With the flag on, the editor text is posted as it is.
        QTest::newRow("flag off, empty editor") << false << ""
                                                << "转@x quoted";
        QTest::newRow("flag off, with text") << false << "mine"
                                             << "mine 转@x quoted";
        QTest::newRow("flag on") << true << "mine"
                                 << "mine";
    }

    void postTextOfARepost()
    {
        QFETCH(bool, fullRepostText);
        QFETCH(QString, text);
        QFETCH(QString, posted);
        const auto cubit = composing(std::nullopt, statusBy("p1", kX, "quoted"), fullRepostText, "");
        QCOMPARE(cubit->postText(text), posted);
    }

    void postTextWithoutRepostIsTheText()
    {
        // Without a repost, postText returns the editor text unchanged.
        QCOMPARE(composing(std::nullopt, std::nullopt)->postText("plain"), "plain");
    }

    void draftWinsAndKeepsItsRepost()
    {
        Status drafted = statusBy("d1", kX, "draft text");
        drafted.repostStatus = std::make_shared<const Status>(statusBy("p2", kX, "old"));
        drafted.repostStatusId = "p2";
        // The draft carries its status as the JSON text of toJson, including the nested repost
        // status.
        const Draft draft {"d1", "~me", 1, 2, QString::fromUtf8(drafted.toJson().toJsonText()), false};

        // Both a draft and a reply target are given. The draft's status is used whole, so it has
        // no reply id, and its repost status "old" sets the placeholder.
        const ComposeCubit cubit(
            draft, false, statusBy("r1", kX, "reply target"), "hello", {}, std::nullopt, account());

        QCOMPARE(cubit.state().status.id, QStringLiteral("d1"));
        QCOMPARE(cubit.state().status.text, std::optional<QString>("draft text"));
        QVERIFY(!cubit.state().status.inReplyToStatusId);
        QCOMPARE(cubit.state().placeholder, QStringLiteral("转@x old"));
    }

    void updateStatusTakesTheEditorsValues()
    {
        const auto cubit = composing(statusBy("r1", kX, "hi"), std::nullopt);
        // Kept to check that updateStatus does not give the status a new id.
        const QString id = cubit->state().status.id;
        const UserAccount other {"~other", userNamed("other", "Other"), {}};

        // Location, photo path and text come from the editor and the user from the given account,
        // while the id and the reply link stay as they were.
        cubit->updateStatus(other, "Beijing", "/tmp/photo.jpg", "new text");
        Status status = cubit->state().status;
        QCOMPARE(status.id, id);
        QCOMPARE(status.inReplyToStatusId, std::optional<QString>("r1"));
        QCOMPARE(status.text, std::optional<QString>("new text"));
        QCOMPARE(status.location, std::optional<QString>("Beijing"));
        QCOMPARE(status.user.id, QStringLiteral("other"));
        QCOMPARE(status.photo->filePath, std::optional<QString>("/tmp/photo.jpg"));

        // Passing nullopt clears the photo and location set by the first call instead of keeping
        // them.
        cubit->updateStatus(other, std::nullopt, std::nullopt, "again");
        QVERIFY(!cubit->state().status.photo);
        QVERIFY(!cubit->state().status.location);
    }
};

QTEST_GUILESS_MAIN(TestComposeCubit)

#include "tst_compose_cubit.moc"
