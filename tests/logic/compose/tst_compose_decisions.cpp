/*
 * Exercises four helpers of the compose card with table-driven cases. ReplyMentions picks the
 * names a reply should mention, and MentionCompletion finds and completes a mention at the cursor.
 * ComposeLocation reads and writes "latitude,longitude" text, and GifSizeCheck sorts a file size
 * into a verdict and a message. Each _data function's rows are fetched one at a time by the test
 * of the same name.
 */
#include "core/l10n/AppTexts.h"
#include "logic/compose/ComposeLocation.h"
#include "logic/compose/GifSizeCheck.h"
#include "logic/compose/MentionCompletion.h"
#include "logic/compose/ReplyMentions.h"

#include <QLocale>
#include <QTest>

using namespace tavlo;

namespace {

UserProfile user(const QString& id, const QString& screenName)
{
    UserProfile profile;
    profile.id = id;
    profile.screenName = screenName;
    return profile;
}

// Builds a mention as markup, with the id in the link and the name as the anchor text; the reply
// cases vary each of the two separately.
QString mention(const QString& id, const QString& name)
{
    return QStringLiteral("@<a href=\"http://fanfou.com/%1\" class=\"former\">%2</a>").arg(id, name);
}

} // namespace

// The decisions of the compose card that need no page: the mentions a reply
// adds, completing a mention being typed, the location text and the GIF
// size limit.
class TestComposeDecisions : public QObject {
    Q_OBJECT
private slots:
    void replyMentions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        // The status is by ("author", "Author"); the poster is ("me", "Me").
        QTest::newRow("others are added in order") << mention("author", "Author") + " " + mention("b", "Bea")
                + " hi " + mention("c", "Cy") << QStringList {"Bea", "Cy"};
        QTest::newRow("only the author and me: nothing")
            << mention("author", "Author") + " " + mention("me", "Me") + " hi" << QStringList {};
        // Author and poster are dropped by name, ignoring case, even when the id in the link
        // differs.
        QTest::newRow("author and me by name, other case")
            << mention("x1", "AUTHOR") + mention("x2", "me") << QStringList {};
        // They are also dropped by id, ignoring case, even when the shown name differs.
        QTest::newRow("author and me by id, renamed")
            << mention("Author", "Old name") + mention("ME", "Older name") << QStringList {};
        // The same id twice counts once, keeping the first name seen, "Bea".
        QTest::newRow("a user named twice once")
            << mention("b", "Bea") + mention("b", "bea") << QStringList {"Bea"};
        QTest::newRow("no mentions") << "plain text" << QStringList {};
    }

    void replyMentions()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        Status replied;
        replied.id = "s1";
        replied.user = user("author", "Author");
        replied.text = text;
        const QStringList names = ReplyMentions::of(replied, user("me", "Me"));
        QCOMPARE(names, expected);
        // text joins the names as "@Bea @Cy " with a trailing space, and gives a null QString when
        // there are none.
        QCOMPARE(
            ReplyMentions::text(names), expected.isEmpty() ? QString() : "@" + expected.join(" @") + " ");
    }

    void mentionQuery_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("start");
        // A query exists only when the cursor sits right after the name. "hi @ab" at 6 gives name
        // "ab", starting at the @ at index 3 and ending at the cursor.
        QTest::newRow("two letters before the cursor") << "hi @ab" << 6 << "ab" << 3;
        QTest::newRow("a space typed after them ends it") << "hi @ab " << 7 << "" << -1;
        // With the cursor at 6, "c" still follows it, so there is no query.
        QTest::newRow("cursor inside the name") << "hi @abc" << 6 << "" << -1;
        QTest::newRow("the second of two") << "@ab @cd" << 7 << "cd" << 4;
        QTest::newRow("the first, the cursor after it") << "@ab @cd" << 3 << "ab" << 0;
        // An @ with no letters after it, blank text and a "<" inside the name all give no query.
        QTest::newRow("an at sign alone") << "hi @" << 4 << "" << -1;
        QTest::newRow("blank text") << "   " << 2 << "" << -1;
        QTest::newRow("markup is no name") << "@a<b" << 4 << "" << -1;
    }

    void mentionQuery()
    {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(QString, name);
        QFETCH(int, start);
        const auto query = MentionCompletion::queryAt(text, cursor);
        QCOMPARE(query.has_value(), start >= 0);
        if (!query)
            return;
        QCOMPARE(query->name, name);
        QCOMPARE(int(query->start), start);
        QCOMPARE(int(query->end), cursor);
    }

    void mentionCandidatesAndCompletion()
    {
        const QHash<QString, UserProfile> seen {
            {"u1", user("u1", "alice")}, {"u2", user("bob_al", "Bob")}, {"u3", user("u3", "carol")}};
        const auto query = MentionCompletion::queryAt("hey @al", 7);
        QVERIFY(query);
        const QList<UserProfile> found = MentionCompletion::candidates(*query, seen);
        QStringList names;
        for (const UserProfile& profile : found)
            names.append(profile.screenName);
        // By id or screen name.
        QCOMPARE(names, (QStringList {"alice", "Bob"}));

        const MentionCompletion::Completed completed
            = MentionCompletion::complete("hey @al and", *query, "alice");
        QCOMPARE(completed.text, "hey @alice  and");
        QCOMPARE(int(completed.cursor), 11);
    }

    void locationText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("parses");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::newRow("two numbers") << "39.9042,116.4074" << true << 39.9042 << 116.4074;
        QTest::newRow("negative, spaced") << "-33.5, -70.25" << true << -33.5 << -70.25;
        // Exactly two parts are needed; three or one give nothing.
        QTest::newRow("three parts") << "1,2,3" << false << 0.0 << 0.0;
        // The comma separates the parts, so "39,9042" reads as latitude 39 and longitude 9042; no
        // range rejects it.
        QTest::newRow("a decimal comma") << "39,9042" << true << 39.0 << 9042.0;
        QTest::newRow("one part") << "39.9" << false << 0.0 << 0.0;
        QTest::newRow("not numbers") << "north,east" << false << 0.0 << 0.0;
        QTest::newRow("empty") << "" << false << 0.0 << 0.0;
    }

    void locationText()
    {
        QFETCH(QString, text);
        QFETCH(bool, parses);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        const auto location = ComposeLocation::fromText(text);
        QCOMPARE(location.has_value(), parses);
        if (!location)
            return;
        QCOMPARE(location->latitude, latitude);
        QCOMPARE(location->longitude, longitude);
    }

    // Written the same in a locale with a decimal comma, and read back.
    void locationIsWrittenWithPoints()
    {
        // The previous default is restored before any QCOMPARE, which returns early on failure, so
        // a failing check cannot leave German as the default for later tests.
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::German));
        const ComposeLocation location {52.520008, 13.404954};
        const QString text = location.toText();
        QLocale::setDefault(previous);
        QCOMPARE(text, "52.520008,13.404954");
        // The display form uses eight decimals and a comma plus a space.
        QCOMPARE(location.toDisplayText(), "52.52000800, 13.40495400");
        // Reading the text back yields the same doubles, so toText loses nothing for these values.
        const auto read = ComposeLocation::fromText(text);
        QVERIFY(read);
        QCOMPARE(read->latitude, location.latitude);
        QCOMPARE(read->longitude, location.longitude);
    }

    void gifThresholds_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QString>("message");
        // 3145728 is 3 × 1048576: exactly the limit still fits, with an empty message.
        QTest::newRow("exactly 3 MiB") << qint64(3145728) << int(GifSizeCheck::Verdict::Fits) << QString();
        // 3.05 × 1048576 truncates to 3198156 bytes. That is over the limit but under 3.1 MiB, so
        // the message names only the 3 MiB limit.
        QTest::newRow("3.05 MiB") << qint64(3.05 * 1048576) << int(GifSizeCheck::Verdict::SlightlyOver)
                                  << AppTexts::composeGifSlightlyOver("3");
        // 3.1 × 1048576 truncates to 3250585. One byte less is still slightly over, and one byte
        // more, 3250586, is too large.
        QTest::newRow("just under 3.1 MiB")
            << qint64(3.1 * 1048576) - 1 << int(GifSizeCheck::Verdict::SlightlyOver)
            << AppTexts::composeGifSlightlyOver("3");
        QTest::newRow("3.1 MiB") << qint64(3.1 * 1048576) + 1 << int(GifSizeCheck::Verdict::TooLarge)
                                 << AppTexts::composeGifTooLargeSize("3.1", "3");
        // 4.26 × 1048576 truncates to 4466933 bytes, shown rounded to one decimal as "4.3" beside
        // the limit "3".
        QTest::newRow("4.26 MiB") << qint64(4.26 * 1048576) << int(GifSizeCheck::Verdict::TooLarge)
                                  << AppTexts::composeGifTooLargeSize("4.3", "3");
    }

    void gifThresholds()
    {
        QFETCH(qint64, bytes);
        QFETCH(int, verdict);
        QFETCH(QString, message);
        QCOMPARE(int(GifSizeCheck::verdict(bytes)), verdict);
        QCOMPARE(GifSizeCheck::message(bytes), message);
    }
};

QTEST_MAIN(TestComposeDecisions)
#include "tst_compose_decisions.moc"
