/*
 * Tests FilterSheetController and FilterPageController without QML. Each test gets a fresh sqlite
 * RecordBox, a FilterCubit, a FakeApi server and a FakeClock whose wall time starts at 1000. The
 * sheet is built from a single status and lists that status's author and the users it links to. It
 * fetches profiles it does not yet know through the user-show endpoint, and apply turns the chosen
 * status, users and keyword into rules in the box. The page lists existing rules by kind and takes
 * typed keywords, writing them to the box at once. Those keywords reach the cubit's state only
 * when the page is destroyed.
 */
#include "core/l10n/AppLocalizations.h"
#include "data/boxes/Filter.h"
#include "data/boxes/RecordBox.h"
#include "logic/filter/FilterCubit.h"
#include "logic/filter/FilterRules.h"
#include "screens/filter/FilterPageController.h"
#include "screens/filter/FilterRuleList.h"
#include "screens/filter/FilterSheetController.h"
#include "screens/filter/FilterUserChoices.h"

#include "tests/common/FakeApi.h"
#include "tests/core/util/FakeClock.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace tavlo;
using namespace tavlo::fake;

namespace {

// The endpoint that fake answers are set on and whose requests are counted.
const QByteArray kUserShow = "/users/show.json";
// Passed to the sheet as its web host; a user link on any other host is listed but not usable.
const QString kWebHost = QStringLiteral("fanfou.com");

// A status by "author" mentioning "wangxing" twice (once under another
// name) and a user off the web host.
Status statusMentioning(const QJsonObject& extra = {})
{
    // The same profile link appears twice under one name and once under another, plus a link on
    // another host. This lets the tests check that rows are merged by link and text, while
    // profiles are fetched once per link.
    QJsonObject json {
        {"id", "s1"},
        {"rawid", 1},
        {"text",
            "hi @<a href=\"http://fanfou.com/wangxing\" class=\"former\">王兴</a> and "
            "@<a href=\"http://fanfou.com/wangxing\" class=\"former\">王兴</a> and "
            "@<a href=\"http://fanfou.com/wangxing\" class=\"former\">Wang</a> and "
            "@<a href=\"https://example.com/mallory\" class=\"former\">mallory</a>"},
        {"user",
            QJsonObject {{"id", "author"}, {"unique_id", "~author"}, {"screen_name", "Author"},
                {"profile_image_url_large", "https://img.example/author.jpg"}}},
    };
    // Extra keys are added or replace defaults, e.g. "repost_status_id" to turn the status into a
    // repost.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        json.insert(it.key(), it.value());
    return Status::fromJson(json);
}

FakeAnswer profileOf(const QString& id)
{
    // profileOf("x") answers with id "x", unique_id "~x" and screen name "x".
    return FakeAnswer::json(
        200, QJsonDocument(QJsonObject {{"id", id}, {"unique_id", "~" + id}, {"screen_name", id}}));
}

FakeAnswer failure()
{
    return FakeAnswer::json(500, QJsonDocument(QJsonObject {{"error", "down"}}));
}

// The rows of the sheet's users, by link and text.
QStringList rowsOf(const FilterUserChoices* users)
{
    QStringList rows;
    for (int row = 0; row < users->rowCount(); ++row) {
        const QModelIndex index = users->index(row);
        rows.append(index.data(FilterUserChoices::TextRole).toString() + u' '
            + index.data(FilterUserChoices::HrefRole).toString());
    }
    return rows;
}

bool knownAt(const FilterUserChoices* users, int row)
{
    return users->index(row).data(FilterUserChoices::KnownRole).toBool();
}

bool failedAt(const FilterUserChoices* users, int row)
{
    return users->index(row).data(FilterUserChoices::FailedRole).toBool();
}

} // namespace

// The filter page and the filter sheet: what they store, against a box of
// their own and the fake service.
class TestFilterScreens : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // English is set so that refusal texts and count texts compare against English strings.
        AppLocalizations::global().setLanguage(AppLanguage::English);
        m_api.emplace();
        // The server must be running before services() hands out its repository.
        QVERIFY(m_api->start());
        m_dir.emplace();
        m_writer.emplace("test writer");
        m_box.emplace(
            m_dir->filePath("filter_box.sqlite"), *m_writer, [](const QString&, const DecodingFailure&) {});
        m_filters.emplace(*m_box);
        m_clock.emplace();
        // Each rule stored during the test gets this wall time as its createdAt, as checked in
        // applyStoresTheChosenRules.
        m_clock->setWallStart(1000);
    }

    void cleanup()
    {
        // Teardown runs in reverse order of creation, so the cubit goes before the box it writes
        // to and the box before its directory.
        m_filters.reset();
        m_box.reset();
        m_writer.reset();
        m_dir.reset();
        m_api.reset();
    }

    void sheetListsEachUserLinkOnce()
    {
        // Every user-show request gets the same profile, whichever id it asks for.
        m_api->service().setAnswer("GET", kUserShow, profileOf("wangxing"));
        FilterSheetController sheet(StatusListItem(statusMentioning()), services());
        QCOMPARE(rowsOf(sheet.users()),
            (QStringList {"Author https://fanfou.com/author", "王兴 http://fanfou.com/wangxing",
                "Wang http://fanfou.com/wangxing", "mallory https://example.com/mallory"}));
        // The author came with the status; the mention waits for its profile,
        // fetched once for both of its rows; the link elsewhere is not asked for.
        QVERIFY(knownAt(sheet.users(), 0));
        QVERIFY(!knownAt(sheet.users(), 1));
        // The link on another host stays unusable and is never fetched.
        QVERIFY(!sheet.users()->index(3).data(FilterUserChoices::UsableRole).toBool());
        QTRY_VERIFY(!sheet.loadingProfiles());
        QVERIFY(knownAt(sheet.users(), 1));
        QVERIFY(knownAt(sheet.users(), 2));
        // Two rows share one link, yet only one request is made, and it asks for that link's id.
        QCOMPARE(m_api->service().requestsTo(kUserShow).size(), 1);
        QCOMPARE(m_api->service().requestsTo(kUserShow).first().queryParameter("id"), "wangxing");

        // Both rows of one link share one choice.
        sheet.users()->choose("http://fanfou.com/wangxing", true);
        // Choosing by href marks every row with that href, so row 2 follows row 1.
        QVERIFY(sheet.users()->index(2).data(FilterUserChoices::ChosenRole).toBool());
    }

    // Stored keys are listed in box order: "0-" plus a status id, "1-" plus a user id, "2-" plus a
    // keyword pattern.
    void applyStoresTheChosenRules_data()
    {
        QTest::addColumn<bool>("repost");
        QTest::addColumn<bool>("statusChosen");
        QTest::addColumn<QStringList>("switchedOn");
        QTest::addColumn<QStringList>("switchedOff");
        QTest::addColumn<bool>("chooseBeforeKnown");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QStringList>("stored");

        QTest::newRow("nothing chosen")
            << false << false << QStringList {} << QStringList {} << false << "" << QStringList {};
        QTest::newRow("the status") << false << true << QStringList {} << QStringList {} << false << ""
                                    << QStringList {"0-s1"};
        // A repost is stored under its repost id, "orig", while its detail still decodes to the
        // status "s1".
        QTest::newRow("a repost by its repost id")
            << true << true << QStringList {} << QStringList {} << false << "" << QStringList {"0-orig"};
        QTest::newRow("the author and a mention")
            << false << false << QStringList {"https://fanfou.com/author", "http://fanfou.com/wangxing"}
            << QStringList {} << false << "" << QStringList {"1-author", "1-wangxing"};
        // Switching a user on and then off again leaves nothing to store.
        QTest::newRow("a user switched off again")
            << false << false << QStringList {"https://fanfou.com/author"}
            << QStringList {"https://fanfou.com/author"} << false << "" << QStringList {};
        // With chooseBeforeKnown set, the choice is made before the profile arrives and is
        // ignored, so nothing is stored.
        QTest::newRow("a user not known yet") << false << false << QStringList {"http://fanfou.com/wangxing"}
                                              << QStringList {} << true << "" << QStringList {};
        QTest::newRow("a link elsewhere") << false << false << QStringList {"https://example.com/mallory"}
                                          << QStringList {} << false << "" << QStringList {};
        // The keyword is stored as typed, alternatives included, and not split into "cat" and
        // "dog".
        QTest::newRow("a keyword as typed") << false << true << QStringList {} << QStringList {} << false
                                            << "cat|dog" << QStringList {"0-s1", "2-cat|dog"};
    }

    void applyStoresTheChosenRules()
    {
        QFETCH(bool, repost);
        QFETCH(bool, statusChosen);
        QFETCH(QStringList, switchedOn);
        QFETCH(QStringList, switchedOff);
        QFETCH(bool, chooseBeforeKnown);
        QFETCH(QString, keyword);
        QFETCH(QStringList, stored);

        m_api->service().setAnswer("GET", kUserShow, profileOf("wangxing"));
        const QJsonObject extra = repost ? QJsonObject {{"repost_status_id", "orig"}} : QJsonObject {};
        FilterSheetController sheet(StatusListItem(statusMentioning(extra)), services());
        // The test waits only when the profiles should be known before choosing.
        if (!chooseBeforeKnown)
            QTRY_VERIFY(!sheet.loadingProfiles());
        // Values are set through properties, the way the sheet's QML sets them.
        sheet.setProperty("filterStatusChosen", statusChosen);
        for (const QString& href : switchedOn)
            sheet.users()->choose(href, true);
        for (const QString& href : switchedOff)
            sheet.users()->choose(href, false);
        sheet.setProperty("keyword", keyword);
        QSignalSpy closed(&sheet, &FilterSheetController::closeRequested);
        // Unlike the page, apply flushes the cubit itself, once, and asks for the sheet to close.
        QSignalSpy flushed(&*m_filters, &CubitBase::stateChanged);

        sheet.apply();

        QCOMPARE(closed.count(), 1);
        QCOMPARE(flushed.count(), 1);
        // The comparison depends on order, so it also checks the order of the keys.
        QCOMPARE(m_box->keys(), stored);
        for (const Filter& rule : m_box->values()) {
            QCOMPARE(rule.createdAt, 1000);
            if (rule.type == FilterType::Status)
                QCOMPARE(Status::fromJson(QJsonDocument::fromJson(rule.detail->toUtf8()).object()).id, "s1");
        }
    }

    void applyRefusesAKeywordThatMatchesEverything()
    {
        FilterSheetController sheet(StatusListItem(statusMentioning()), services());
        sheet.setProperty("filterStatusChosen", true);
        sheet.setProperty("keyword", "cat|");
        // "cat|" has an empty alternative, which matches everything; apply then keeps the sheet
        // open and stores nothing, even though the status itself is chosen.
        QCOMPARE(sheet.keywordRefusal(), "This keyword would hide every post");
        QSignalSpy closed(&sheet, &FilterSheetController::closeRequested);
        sheet.apply();
        QCOMPARE(closed.count(), 0);
        QCOMPARE(m_box->count(), 0);
    }

    void aFailedProfileCanBeFetchedAgain()
    {
        // The answers are used in order: the first fetch fails and the retry gets the profile.
        m_api->service().setAnswers("GET", kUserShow, {failure(), profileOf("wangxing")});
        FilterSheetController sheet(StatusListItem(statusMentioning()), services());
        QTRY_VERIFY(!sheet.loadingProfiles());
        QVERIFY(failedAt(sheet.users(), 1));
        QVERIFY(!knownAt(sheet.users(), 1));
        // Not chosen while it is not known.
        sheet.users()->choose("http://fanfou.com/wangxing", true);
        // A row whose profile failed cannot be chosen.
        QVERIFY(!sheet.users()->index(1).data(FilterUserChoices::ChosenRole).toBool());
        // Another pass skips it until it is retried.
        sheet.loadProfilesIfNeeded();
        QVERIFY(!sheet.loadingProfiles());

        // The retry clears the failed flag and starts loading before returning, as the immediate
        // checks show.
        sheet.retryProfiles();
        QVERIFY(sheet.loadingProfiles());
        QVERIFY(!failedAt(sheet.users(), 1));
        QTRY_VERIFY(knownAt(sheet.users(), 1));
        QVERIFY(!sheet.loadingProfiles());
        // Two requests in total: the failed one and the retry.
        QCOMPARE(m_api->service().requestsTo(kUserShow).size(), 2);
    }

    void pageListsTheRulesOfEachKind()
    {
        UserProfile bob;
        bob.id = "bob";
        bob.screenName = "Bob";
        // The createdAt values set the order: keywords are listed oldest first, so "cat" (2) comes
        // before "dog" (5). The two broken rules, with no detail and with invalid JSON, are left
        // off the page lists, so each of the post and user lists has one row.
        QVERIFY(!m_filters->addFilters({
            keywordFilterRule("dog", 5),
            statusFilterRule(statusMentioning(), 3),
            userFilterRule(bob, 4),
            keywordFilterRule("cat", 2),
            // Details that do not decode are skipped.
            Filter {FilterType::Status, "nodetail", std::nullopt, 1},
            Filter {FilterType::User, "broken", QStringLiteral("{not json"), 1},
        }));
        FilterPageController page(&*m_filters, &*m_clock);
        QCOMPARE(page.posts()->count(), 1);
        QCOMPARE(page.posts()->itemAt(0).status().id, "s1");
        QCOMPARE(page.users()->count(), 1);
        QCOMPARE(
            page.users()->index(0).data(FilterRuleList::ProfileRole).value<UserProfile>().screenName, "Bob");
        QCOMPARE(patternsOf(page.keywords()), (QStringList {"cat", "dog"}));
    }

    void pageTakesKeywordsAsTyped_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QStringList>("keywords");
        QTest::newRow("new") << "bird"
                             << "" << QStringList {"cat", "dog", "bird"};
        QTest::newRow("again, to the end") << "cat"
                                           << "" << QStringList {"dog", "cat"};
        QTest::newRow("alternatives") << "a|b"
                                      << "" << QStringList {"cat", "dog", "a|b"};
        QTest::newRow("empty") << ""
                               << "Type a keyword first" << QStringList {"cat", "dog"};
        QTest::newRow("empty alternative")
            << "cat|"
            << "This keyword would hide every post" << QStringList {"cat", "dog"};
        QTest::newRow("star") << "a*"
                              << "This keyword would hide every post" << QStringList {"cat", "dog"};
        QTest::newRow("invalid") << "(cat"
                                 << "This keyword isn't a valid pattern" << QStringList {"cat", "dog"};
    }

    void pageTakesKeywordsAsTyped()
    {
        QFETCH(QString, keyword);
        QFETCH(QString, refusal);
        QFETCH(QStringList, keywords);

        // With "cat" at time 1 and "dog" at time 2, a keyword submitted at clock time 1000 lands
        // last; resubmitting "cat" moves it to the end, giving dog, cat.
        QVERIFY(!m_filters->addFilters({keywordFilterRule("cat", 1), keywordFilterRule("dog", 2)}));
        FilterPageController page(&*m_filters, &*m_clock);
        // submitKeyword returns true exactly when there is no refusal text.
        QCOMPARE(page.submitKeyword(keyword), refusal.isEmpty());
        QCOMPARE(page.keywordRefusal(), refusal);
        QCOMPARE(patternsOf(page.keywords()), keywords);
        // The box count follows the shown list, so a repeated keyword replaces its rule rather
        // than adding a second one.
        QCOMPARE(m_box->count(), keywords.size());
    }

    void pageChangesReachTheListsOnlyOnceItGoes()
    {
        QVERIFY(!m_filters->addFilters({keywordFilterRule("cat", 1)}));
        m_filters->flushState();
        {
            FilterPageController page(&*m_filters, &*m_clock);
            // Rules are deleted by box key, keyword rules being "2-" plus the pattern.
            page.deleteRule(QStringLiteral("2-cat"));
            QVERIFY(page.submitKeyword("dog"));
            QCOMPARE(patternsOf(page.keywords()), QStringList {"dog"});
            QCOMPARE(m_filters->state().keywords(), QStringList {"cat"});
        }
        QCOMPARE(m_filters->state().keywords(), QStringList {"dog"});
    }

    void countsItems_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "0 items";
        QTest::newRow("1") << 1 << "1 item";
        QTest::newRow("2") << 2 << "2 items";
    }

    void countsItems()
    {
        QFETCH(int, count);
        QFETCH(QString, text);
        // The count picks the plural form: 1 gives "item", and 0 or 2 give "items".
        QCOMPARE(qtTrId("common-count-items", count), text);
    }

private:
    FilterSheetController::Services services()
    {
        // The repository comes from the running fake server, so profile fetches go to it.
        return {.filters = &*m_filters,
            .repository = m_api->repository(),
            .webHost = kWebHost,
            .clock = &*m_clock};
    }

    static QStringList patternsOf(const FilterRuleList* list)
    {
        QStringList patterns;
        for (const FilterRuleList::Row& row : list->rows())
            patterns.append(row.rule.pattern);
        return patterns;
    }

    // All members are optional so init can rebuild them and cleanup can destroy them in reverse
    // order of creation.
    std::optional<FakeApi> m_api;
    std::optional<QTemporaryDir> m_dir;
    std::optional<BoxWriter> m_writer;
    std::optional<RecordBox<Filter>> m_box;
    std::optional<FilterCubit> m_filters;
    std::optional<FakeClock> m_clock;
};

QTEST_MAIN(TestFilterScreens)
#include "tst_filter_screens.moc"
