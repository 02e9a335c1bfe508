/*
 * Checks how a filtered row picks its look and notice text, and when the timeline footer asks for
 * more. FilteredRow is given an item, filters and a hide setting through setters, and is then read
 * through look() and noticeText(); reveal() is only called while it shows a notice. FooterTrigger
 * is fed visible fractions one step at a time and armed at a chosen step, and its reached signal
 * is counted.
 */
#include "core/l10n/AppTexts.h"
#include "screens/timeline/FilteredRow.h"
#include "screens/timeline/FooterTrigger.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace tavlo;

// Lets the Look enum travel through QTest tables and QFETCH.
Q_DECLARE_METATYPE(tavlo::FilteredRow::Look)

namespace {

// By "author", mentioning "friend" (a link to the friend's page).
StatusListItem itemWith(const QString& id, const QString& text)
{
    return StatusListItem(Status::fromJson(QJsonObject {
        {"id", id},
        {"rawid", 1},
        {"text", text},
        {"created_at", "Sat Dec 12 08:00:00 +0000 2026"},
        {"user", QJsonObject {{"id", "author"}, {"unique_id", "~author"}, {"screen_name", "Author"}}},
    }));
}

// The text both mentions friend and contains the keyword cats, so one item can trip each kind of
// filter.
const QString kMentionText
    = QStringLiteral("hi <a href=\"https://fanfou.com/friend\" class=\"former\">Friend</a> cats");

} // namespace

class TestStatusRows : public QObject {
    Q_OBJECT
private slots:
    void filteredRowLooks_data()
    {
        QTest::addColumn<FilterState>("filters");
        QTest::addColumn<bool>("hideFiltered");
        QTest::addColumn<bool>("reveal");
        QTest::addColumn<FilteredRow::Look>("look");
        QTest::addColumn<QString>("notice");

        const FilterState none;
        // The three lists filter by status id, user id and keyword, in that order; the author and
        // mention rows differ only in which user is filtered.
        const FilterState status({"s1"}, {}, {});
        const FilterState author({}, {"author"}, {});
        const FilterState mention({}, {"friend"}, {});
        const FilterState keyword({}, {}, {"cats"});
        using Look = FilteredRow::Look;
        QTest::newRow("not filtered") << none << false << false << Look::Tile << QString();
        QTest::newRow("not filtered, hiding") << none << true << false << Look::Tile << QString();
        QTest::newRow("status, notice")
            << status << false << false << Look::Notice << AppTexts::timelinePostFiltered();
        QTest::newRow("author, notice")
            << author << false << false << Look::Notice << AppTexts::timelinePostFiltered();
        // Filtering the mentioned user gives a notice text of its own, distinct from the one for
        // filtering the author.
        QTest::newRow("mention, notice")
            << mention << false << false << Look::Notice << AppTexts::timelinePostMentionsFilteredUser();
        QTest::newRow("keyword, notice")
            << keyword << false << false << Look::Notice << AppTexts::timelinePostContainsFilteredKeyword();
        QTest::newRow("keyword, hidden")
            << keyword << true << false << Look::Hidden << AppTexts::timelinePostContainsFilteredKeyword();
        // Revealing turns a notice into the tile, but the notice text stays readable.
        QTest::newRow("keyword, revealed")
            << keyword << false << true << Look::Tile << AppTexts::timelinePostContainsFilteredKeyword();
        // A hidden row never gets reveal() called, so hiding wins over revealing.
        QTest::newRow("author, hidden stays hidden when revealed")
            << author << true << true << Look::Hidden << AppTexts::timelinePostFiltered();
    }

    void filteredRowLooks()
    {
        QFETCH(FilterState, filters);
        QFETCH(bool, hideFiltered);
        QFETCH(bool, reveal);
        QFETCH(FilteredRow::Look, look);
        QFETCH(QString, notice);
        FilteredRow row;
        row.setItem(itemWith("s1", kMentionText));
        row.setFilters(filters);
        row.setHideFilteredContent(hideFiltered);
        // A hidden row offers nothing to tap; revealing is the notice's tap.
        if (reveal && row.look() == FilteredRow::Look::Notice)
            row.reveal();
        QCOMPARE(row.look(), look);
        QCOMPARE(row.noticeText(), notice);
    }

    // setNeverHide outranks both the status filter and hiding, leaving the plain tile.
    void neverHideShowsTheTile()
    {
        FilteredRow row;
        row.setItem(itemWith("s1", kMentionText));
        row.setFilters(FilterState({"s1"}, {}, {}));
        row.setHideFilteredContent(true);
        row.setNeverHide(true);
        QCOMPARE(row.look(), FilteredRow::Look::Tile);
    }

    // Here the filters are set before the item; a new item with another id drops the earlier
    // reveal and folds back to the notice.
    void anotherItemStartsFoldedAgain()
    {
        FilteredRow row;
        row.setFilters(FilterState({}, {}, {"cats"}));
        row.setItem(itemWith("s1", kMentionText));
        row.reveal();
        QCOMPARE(row.look(), FilteredRow::Look::Tile);
        row.setItem(itemWith("s2", kMentionText));
        QCOMPARE(row.look(), FilteredRow::Look::Notice);
    }

    void footerAsksOncePerApproach_data()
    {
        QTest::addColumn<QList<double>>("fractions");
        // The step at which the reader first scrolls; -1: never.
        QTest::addColumn<int>("scrolledAt");
        QTest::addColumn<int>("asks");
        // Each row lists the fractions fed in order; asks is how many times reached fires.
        QTest::newRow("never seen") << QList<double> {0, 0} << 0 << 0;
        QTest::newRow("stays in view") << QList<double> {0.2, 0.6, 1, 1, 0.9} << 0 << 1;
        QTest::newRow("in view from the start") << QList<double> {1, 1} << 0 << 1;
        // Each return from 0 to a positive fraction is a new approach: 0.5, then 0.1 after
        // leaving, then 1 after leaving again make three asks.
        QTest::newRow("leaves and comes back") << QList<double> {0.5, 0, 0.1, 0.3, 0, 1} << 0 << 3;
        // Never arming means no ask, even at full view.
        QTest::newRow("the first page, never scrolled") << QList<double> {0.4, 0, 1, 1} << -1 << 0;
        // Fractions before arming at step 2 are ignored; only the 0.5 after it asks, and the 1
        // that follows does not ask again.
        QTest::newRow("a flicker while laying out, then scrolled to")
            << QList<double> {0.3, 0, 0, 0.5, 1} << 2 << 1;
        // Arming while the footer is already fully in view still gives one ask.
        QTest::newRow("in view, then scrolled") << QList<double> {1, 1, 1} << 1 << 1;
    }

    void footerAsksOncePerApproach()
    {
        QFETCH(QList<double>, fractions);
        QFETCH(int, scrolledAt);
        QFETCH(int, asks);
        FooterTrigger trigger;
        QSignalSpy reached(&trigger, &FooterTrigger::reached);
        // setArmed runs before that step's fraction is fed, so the armed step's own fraction
        // already counts.
        for (int step = 0; step < fractions.size(); ++step) {
            if (step == scrolledAt)
                trigger.setArmed(true);
            trigger.setVisibleFraction(fractions.at(step));
        }
        QCOMPARE(reached.count(), asks);
    }
};

// No window is needed, so a core application is enough.
QTEST_GUILESS_MAIN(TestStatusRows)
#include "tst_status_rows.moc"
