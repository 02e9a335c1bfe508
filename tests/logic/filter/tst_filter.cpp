/*
 * Tests the filtering rules and FilterCubit. StatusListItem::filter is checked against a
 * FilterState built from status ids, user ids and keywords, and returns which FilterType, if any,
 * hides a status. Other tests cover judgeKeyword's verdicts and the parsing and building of
 * profile links. FilterCubit is checked as it reads and writes a RecordBox<Filter> in a temporary
 * SQLite file. Data-driven rows feed decides, judgesKeywords and takesUserIdsFromLinks. The cubit
 * tests count stateChanged emissions, so the order of adds, flushes and toggles in them matters.
 */
#include "core/l10n/AppLocalizations.h"
#include "data/boxes/Filter.h"
#include "data/boxes/RecordBox.h"
#include "data/boxes/SqliteDatabase.h"
#include "logic/filter/FilterCubit.h"
#include "logic/filter/FilterState.h"
#include "logic/filter/KeywordFragment.h"
#include "logic/filter/ProfileLink.h"
#include "logic/timeline/StatusListItem.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tavlo;

namespace {

// A status by "author" with the id "s1" and the given HTML text; extra
// fields are merged in.
Status statusWith(const QJsonValue& text, const QJsonObject& extra = {})
{
    // Base JSON for every status. Extra keys are inserted afterwards, so a key already present
    // here is overwritten.
    QJsonObject json {
        {"id", "s1"},
        {"rawid", 1},
        {"text", text},
        {"user", QJsonObject {{"id", "author"}, {"unique_id", "~author"}, {"screen_name", "Author"}}},
    };
    for (auto it = extra.begin(); it != extra.end(); ++it)
        json.insert(it.key(), it.value());
    return Status::fromJson(json);
}

using Decision = std::optional<FilterType>;

} // namespace

// Registering these types lets them be used as QTest data columns and compared with QCOMPARE.
Q_DECLARE_METATYPE(Decision)
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(tavlo::KeywordVerdict)

class TestFilter : public QObject {
    Q_OBJECT
private slots:
    // English is set before each test, so failureText can be compared with English strings.
    void init() { AppLocalizations::global().setLanguage(AppLanguage::English); }

    void decides_data()
    {
        QTest::addColumn<QStringList>("statusIds");
        QTest::addColumn<QStringList>("userIds");
        QTest::addColumn<QStringList>("keywords");
        QTest::addColumn<QJsonValue>("text");
        QTest::addColumn<QJsonObject>("extra");
        QTest::addColumn<Decision>("expected");

        // Most rows rely on "a cat sat", which contains "cat" and "sat" but neither "CAT" nor
        // "dog".
        const QJsonValue catText("a cat sat");
        const QJsonObject none;
        QTest::newRow("empty lists never hide")
            << QStringList {} << QStringList {} << QStringList {} << catText << none << Decision {};
        // "s1" is the id statusWith gives every status.
        QTest::newRow("filtered status") << QStringList {"s1"} << QStringList {} << QStringList {} << catText
                                         << none << Decision {FilterType::Status};
        // A repost is judged by its repost_status_id and repost_user_id as well as by its own ids.
        QTest::newRow("repost of a filtered status")
            << QStringList {"orig"} << QStringList {} << QStringList {} << catText
            << QJsonObject {{"repost_status_id", "orig"}} << Decision {FilterType::Status};
        // When both a status rule and a user rule apply, the result is Status.
        QTest::newRow("status rule wins over user rule")
            << QStringList {"s1"} << QStringList {"author"} << QStringList {} << catText << none
            << Decision {FilterType::Status};
        QTest::newRow("filtered author") << QStringList {} << QStringList {"author"} << QStringList {}
                                         << catText << none << Decision {FilterType::User};
        QTest::newRow("repost of a filtered user")
            << QStringList {} << QStringList {"other"} << QStringList {} << catText
            << QJsonObject {{"repost_user_id", "other"}} << Decision {FilterType::User};
        // In the text, a user is matched only by an https link to the service host followed by the
        // id. The next row shows that an http link is not matched, even though userIdOfProfileLink
        // accepts http.
        QTest::newRow("https link to a filtered user")
            << QStringList {} << QStringList {"bob"} << QStringList {}
            << QJsonValue("hi @<a href=\"https://fanfou.com/bob\" class=\"former\">Bob</a>") << none
            << Decision {FilterType::User};
        QTest::newRow("http link is not matched")
            << QStringList {} << QStringList {"bob"} << QStringList {}
            << QJsonValue("hi @<a href=\"http://fanfou.com/bob\" class=\"former\">Bob</a>") << none
            << Decision {};
        // The user id and the host are matched literally: "b.b" must not match "bxb", and the dot
        // in the host must not match "x".
        QTest::newRow("user id is escaped")
            << QStringList {} << QStringList {"b.b"} << QStringList {}
            << QJsonValue("see https://fanfou.com/bxb") << none << Decision {};
        QTest::newRow("service host is escaped")
            << QStringList {} << QStringList {"bob"} << QStringList {}
            << QJsonValue("see https://fanfouxcom/bob") << none << Decision {};
        QTest::newRow("keyword") << QStringList {} << QStringList {} << QStringList {"cat"} << catText << none
                                 << Decision {FilterType::Keyword};
        QTest::newRow("keywords are case-sensitive")
            << QStringList {} << QStringList {} << QStringList {"CAT"} << catText << none << Decision {};
        // A keyword is a regular expression, so "dog|sat" hides the text through "sat".
        QTest::newRow("keyword with a bar hides either side")
            << QStringList {} << QStringList {} << QStringList {"dog|sat"} << catText << none
            << Decision {FilterType::Keyword};
        // Both "cat" and the link to bob match here, and the result is Keyword.
        QTest::newRow("first deciding match wins")
            << QStringList {} << QStringList {"bob"} << QStringList {"cat"}
            << QJsonValue("cat https://fanfou.com/bob") << none << Decision {FilterType::Keyword};
        // An invalid pattern is dropped on its own; other keywords, user links and id rules still
        // decide.
        QTest::newRow("invalid keyword leaves the other keywords working")
            << QStringList {} << QStringList {} << QStringList {"(unclosed", "cat"} << catText << none
            << Decision {FilterType::Keyword};
        QTest::newRow("invalid keyword leaves user links working")
            << QStringList {} << QStringList {"bob"} << QStringList {"(unclosed"}
            << QJsonValue("see https://fanfou.com/bob") << none << Decision {FilterType::User};
        // A keyword's group named User or Keyword doesn't disturb link matching or other keywords,
        // and a keyword whose group is named User hides nothing itself.
        QTest::newRow("keyword naming the User group leaves user links working")
            << QStringList {} << QStringList {"bob"} << QStringList {"(?<User>x)"}
            << QJsonValue("see https://fanfou.com/bob") << none << Decision {FilterType::User};
        QTest::newRow("keyword naming the User group hides nothing")
            << QStringList {} << QStringList {} << QStringList {"(?<User>cat)"} << catText << none
            << Decision {};
        QTest::newRow("keyword naming the Keyword group leaves the others working")
            << QStringList {} << QStringList {"bob"} << QStringList {"(?<Keyword>x)", "cat"}
            << QJsonValue("cat https://fanfou.com/bob") << none << Decision {FilterType::Keyword};
        // When two keywords use the same group name, only the earlier one is kept: "dog" then
        // hides nothing, while "cat" still does.
        QTest::newRow("keyword repeating an earlier keyword's group is left out")
            << QStringList {} << QStringList {} << QStringList {"(?<animal>cat)", "(?<animal>dog)"}
            << QJsonValue("a dog sat") << none << Decision {};
        QTest::newRow("the earlier keyword of one group name still hides")
            << QStringList {} << QStringList {} << QStringList {"(?<animal>cat)", "(?<animal>dog)"} << catText
            << none << Decision {FilterType::Keyword};
        QTest::newRow("invalid keyword leaves id rules working")
            << QStringList {} << QStringList {"author"} << QStringList {"(unclosed"} << catText << none
            << Decision {FilterType::User};
        // Keywords that can match empty text, such as "", "cat|" and "a*", are left out, while
        // "dog" next to "a*" still hides.
        QTest::newRow("empty keyword hides nothing")
            << QStringList {} << QStringList {} << QStringList {""} << catText << none << Decision {};
        QTest::newRow("keyword with an empty alternative is left out")
            << QStringList {} << QStringList {} << QStringList {"cat|"} << QJsonValue("a dog sat") << none
            << Decision {};
        QTest::newRow("keyword matching the empty text leaves the others working")
            << QStringList {} << QStringList {} << QStringList {"a*", "dog"} << QJsonValue("a dog sat")
            << none << Decision {FilterType::Keyword};
        // "\b" only matches an empty span, which decides nothing.
        QTest::newRow("an empty match of a keyword decides nothing")
            << QStringList {} << QStringList {} << QStringList {"\\b"} << catText << none << Decision {};
        // Forty "a" characters and a "!" make "(a+)+$" run past the match limit, and that outcome
        // hides nothing.
        QTest::newRow("match limit decides nothing")
            << QStringList {} << QStringList {} << QStringList {"(a+)+$"}
            << QJsonValue(QString(40, u'a') + u'!') << none << Decision {};
        // A status with null text is shown even when both a keyword and a user rule are set.
        QTest::newRow("no text shows") << QStringList {} << QStringList {"bob"} << QStringList {"cat"}
                                       << QJsonValue(QJsonValue::Null) << none << Decision {};
    }

    void decides()
    {
        QFETCH(QStringList, statusIds);
        QFETCH(QStringList, userIds);
        QFETCH(QStringList, keywords);
        QFETCH(QJsonValue, text);
        QFETCH(QJsonObject, extra);
        QFETCH(Decision, expected);

        // Each row builds a FilterState from its three lists and asks the item for the row's
        // status for its decision.
        const FilterState filters(statusIds, userIds, keywords);
        const StatusListItem item(statusWith(text, extra));
        QCOMPARE(item.filter(filters), expected);
    }

    void judgesKeywords_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<KeywordVerdict>("expected");
        // Only Usable patterns hide anything; Empty, Invalid and MatchesEmptyText are the verdicts
        // for patterns the decides rows show being left out.
        QTest::newRow("word") << "cat" << KeywordVerdict::Usable;
        QTest::newRow("alternatives") << "cat|dog" << KeywordVerdict::Usable;
        QTest::newRow("empty") << "" << KeywordVerdict::Empty;
        QTest::newRow("unclosed group") << "(cat" << KeywordVerdict::Invalid;
        QTest::newRow("empty alternative") << "cat|" << KeywordVerdict::MatchesEmptyText;
        QTest::newRow("leading empty alternative") << "|cat" << KeywordVerdict::MatchesEmptyText;
        QTest::newRow("star") << "a*" << KeywordVerdict::MatchesEmptyText;
        QTest::newRow("empty group") << "()" << KeywordVerdict::MatchesEmptyText;
    }

    void judgesKeywords()
    {
        QFETCH(QString, keyword);
        QFETCH(KeywordVerdict, expected);
        QCOMPARE(judgeKeyword(keyword), expected);
    }

    void takesUserIdsFromLinks_data()
    {
        QTest::addColumn<QString>("href");
        QTest::addColumn<std::optional<QString>>("expected");
        const std::optional<QString> none;
        // Unlike filtering, link parsing accepts http and relative paths and takes only the first
        // path segment.
        QTest::newRow("https") << "https://fanfou.com/bob" << std::optional<QString>("bob");
        QTest::newRow("http") << "http://fanfou.com/bob" << std::optional<QString>("bob");
        QTest::newRow("relative") << "/bob" << std::optional<QString>("bob");
        QTest::newRow("first segment only")
            << "https://fanfou.com/bob/favorites" << std::optional<QString>("bob");
        // The host is compared without regard to case. The id is percent-decoded and the query
        // dropped, so "~b%2Fb?x=1" gives "~b/b".
        QTest::newRow("host in capitals") << "https://FANFOU.com/bob" << std::optional<QString>("bob");
        QTest::newRow("encoded id") << "https://fanfou.com/~b%2Fb?x=1" << std::optional<QString>("~b/b");
        // The host must match whole. A longer host, the host inside the path, another scheme, an
        // empty path or a port missing from the given host all give none.
        QTest::newRow("another host") << "https://example.com/bob" << none;
        QTest::newRow("host as a prefix") << "https://fanfou.com.example.com/bob" << none;
        QTest::newRow("host in the path") << "https://example.com/fanfou.com/bob" << none;
        QTest::newRow("other scheme") << "ftp://fanfou.com/bob" << none;
        QTest::newRow("no path") << "https://fanfou.com/" << none;
        QTest::newRow("port not on the web host") << "https://fanfou.com:8080/bob" << none;
    }

    void takesUserIdsFromLinks()
    {
        QFETCH(QString, href);
        QFETCH(std::optional<QString>, expected);
        // The host is passed in, so the same function also serves a host that includes a port.
        QCOMPARE(userIdOfProfileLink(href, "fanfou.com"), expected);
    }

    void linksAUserOnTheWebHost()
    {
        // profileLinkOf builds an https link on the given host, port included, and a space in an
        // id survives the round trip back through userIdOfProfileLink.
        QCOMPARE(profileLinkOf("~bob", "127.0.0.1:8080"), "https://127.0.0.1:8080/~bob");
        QCOMPARE(userIdOfProfileLink(profileLinkOf("a b", "127.0.0.1:8080"), "127.0.0.1:8080"), "a b");
    }

    void cubitReadsAndWritesTheBox()
    {
        QTemporaryDir dir;
        BoxWriter writer("test writer");
        RecordBox<Filter> box(
            dir.filePath("filter_box.sqlite"), writer, [](const QString&, const DecodingFailure&) {});
        FilterCubit cubit(box);
        QSignalSpy changed(&cubit, &CubitBase::stateChanged);
        QVERIFY(cubit.state().keywords().isEmpty());

        // Records are keyed by type and value, as "2-cat" and "1-bob" show, so the second "cat"
        // replaces the first: the box keeps one "cat" with createdAt 3. A nullopt result means no
        // failure.
        QVERIFY(!cubit.addFilters({
            {FilterType::Keyword, "cat", std::nullopt, 1},
            {FilterType::Status, "s9", std::nullopt, 2},
            {FilterType::Keyword, "cat", QStringLiteral("again"), 3},
            {FilterType::Keyword, "dog", std::nullopt, 4},
        }));
        // Adding filters emits nothing; the state shows them only after flushState.
        QCOMPARE(changed.count(), 0);
        cubit.flushState();
        QCOMPARE(cubit.state().keywords(), (QStringList {"cat", "dog"}));
        QCOMPARE(cubit.state().statusIds(), QStringList {"s9"});
        QCOMPARE(box.get("2-cat")->createdAt, 3);

        UserProfile user;
        user.id = "bob";
        user.screenName = "Bob";
        // Toggling a user emits at once. The count of 4 checked at the end is the first
        // flushState, the two toggles and the last flushState.
        cubit.toggleFilterUser(user, true);
        QVERIFY(cubit.isUserFiltered("bob"));
        // A user filter stores the profile as JSON in detail, including screen_name.
        const Filter stored = *box.get("1-bob");
        QCOMPARE(stored.type, FilterType::User);
        QCOMPARE(
            QJsonDocument::fromJson(stored.detail->toUtf8()).object().value("screen_name").toString(), "Bob");
        cubit.toggleFilterUser(user, false);
        QVERIFY(!cubit.isUserFiltered("bob"));

        // The stored "cat" has createdAt 3, yet a filter with createdAt 0 deletes it. Deleting
        // emits nothing until flushState.
        QVERIFY(!cubit.deleteFilter({FilterType::Keyword, "cat", std::nullopt, 0}));
        cubit.flushState();
        QCOMPARE(cubit.state().keywords(), QStringList {"dog"});
        QCOMPARE(changed.count(), 4);
        QVERIFY(!cubit.state().failure());
    }

    void userWithoutIdIsRefused()
    {
        QTemporaryDir dir;
        BoxWriter writer("test writer");
        RecordBox<Filter> box(
            dir.filePath("filter_box.sqlite"), writer, [](const QString&, const DecodingFailure&) {});
        FilterCubit cubit(box);
        QSignalSpy changed(&cubit, &CubitBase::stateChanged);

        UserProfile nobody;
        nobody.screenName = "No id";
        // A profile without an id is refused: one stateChanged carries an InvalidInput failure,
        // and nothing reaches the box or the user ids.
        cubit.toggleFilterUser(nobody, true);
        QCOMPARE(changed.count(), 1);
        QVERIFY(cubit.state().failure());
        QCOMPARE(cubit.state().failure()->kind, Failure::Kind::InvalidInput);
        QCOMPARE(cubit.state().failureText(), QStringLiteral("This user can't be filtered"));
        QCOMPARE(box.count(), 0);
        QVERIFY(cubit.state().userIds().isEmpty());
    }

    // The box's table is dropped behind the holder's back, so storing the
    // next change fails the way a damaged store does, and from then on every
    // read and change of the box fails.
    void failingBoxBecomesAFailureValue()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("filter_box.sqlite");
        BoxWriter writer("test writer");
        RecordBox<Filter> box(path, writer, [](const QString&, const DecodingFailure&) {});
        box.put({FilterType::Keyword, "cat", std::nullopt, 1});
        box.flush();
        FilterCubit cubit(box);
        QCOMPARE(cubit.state().keywords(), QStringList {"cat"});
        // The table is dropped through a separate connection while the box still works on the same
        // file.
        SqliteDatabase(path).execute("DROP TABLE entries");

        UserProfile bob;
        bob.id = "bob";
        // This toggle's write reaches the file only at box.flush(); the Storage failure is in the
        // state after the following toggle.
        cubit.toggleFilterUser(bob, true);
        box.flush();
        cubit.toggleFilterUser(bob, false);
        QVERIFY(cubit.state().failure());
        QCOMPARE(cubit.state().failure()->kind, Failure::Kind::Storage);
        QCOMPARE(cubit.state().failureText(), QStringLiteral("Couldn't read or save data on this device"));
        // The user-facing text leaves out the file path, while the detail names the missing table.
        QVERIFY(!cubit.state().failureText().contains(path));
        QVERIFY(cubit.state().failure()->detail.contains("entries"));

        // flushState keeps the failure and still shows the keywords read before the table was
        // dropped.
        cubit.flushState();
        QCOMPARE(cubit.state().failure()->kind, Failure::Kind::Storage);
        QCOMPARE(cubit.state().keywords(), QStringList {"cat"});

        // addFilters and deleteFilter now return the Storage failure instead of nullopt.
        const std::optional<Failure> added
            = cubit.addFilters({{FilterType::Keyword, "dog", std::nullopt, 2}});
        QVERIFY(added);
        QCOMPARE(added->kind, Failure::Kind::Storage);
        QVERIFY(cubit.deleteFilter({FilterType::Keyword, "cat", std::nullopt, 0}));
    }
};

QTEST_GUILESS_MAIN(TestFilter)
#include "tst_filter.moc"
