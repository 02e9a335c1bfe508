/*
 * Checks how ListFooterTable turns a list's count, loading flag, error and more-to-load flag,
 * together with an expected total, into the footer's rows. Each data row runs through two paths
 * that must agree field by field. The first is the static rowsFor. The second is a table object
 * that gets the same state wrapped in a QVariant, the way QML passes it. ListState answers the
 * footer mixin's four getters from plain fields, and stateOf fills one from a row's columns.
 */
#include "shell/ui/list/ListFooterTable.h"

#include <QTest>

using namespace tavlo;
using End = ListFooterTable::End;
using Rows = ListFooterTable::Rows;

namespace {

// A list state as the holders make them.
class ListState : public CommonFooterStateMixin {
    // Q_GADGET gives ListState a static meta-object, so it can travel inside a QVariant as a
    // gadget value.
    Q_GADGET

public:
    // Each of these four fields backs one overridden getter below, so a test sets the footer's
    // input directly.
    int count = 0;
    bool loading = false;
    std::optional<Failure> error;
    bool hasMore = false;

    int currentListCount() const override { return count; }
    bool isFooterLoading() const override { return loading; }
    const std::optional<Failure>& footerLoadError() const override { return error; }
    bool footerHasMoreItems() const override { return hasMore; }
};

// An empty error string means no failure. Any other text becomes a default Failure that carries
// that text as its message.
ListState stateOf(int count, bool loading, const QString& error, bool hasMore)
{
    ListState state;
    state.count = count;
    state.loading = loading;
    // Without this check, every row would carry an error, and the error rows show that an error
    // hides the count and the load-more row.
    if (!error.isEmpty()) {
        state.error = Failure {};
        state.error->message = error;
    }
    state.hasMore = hasMore;
    return state;
}

} // namespace

// Registering the type lets QVariant::fromValue wrap a ListState for setListState below.
Q_DECLARE_METATYPE(ListState)

class TestListFooter : public QObject {
    Q_OBJECT

private slots:
    // In these rows an error wins over everything else: "error only" has hasMore true but still
    // gets no load-more row, and its count is -1, meaning no count is shown. While loading, the
    // indicator shows. When nothing is left to load, End::End is picked when count reaches
    // expected (20 of 20), and FilteredEnd when it falls short (18 of 20). An empty list shows no
    // count in any row.
    void footerShowsWhatTheStateSays_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("hasMore");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("errorText");
        QTest::addColumn<int>("shownCount");
        QTest::addColumn<bool>("indicator");
        QTest::addColumn<End>("end");
        QTest::addColumn<bool>("loadMore");
        QTest::newRow("error only") << 20 << false << "Offline" << true << 0 << "Offline" << -1 << false
                                    << End::None << false;
        QTest::newRow("error while loading")
            << 20 << true << "Offline" << false << 0 << "Offline" << -1 << true << End::None << false;
        QTest::newRow("loading, empty")
            << 0 << true << "" << true << 0 << "" << -1 << true << End::None << false;
        QTest::newRow("loading more")
            << 20 << true << "" << true << 0 << "" << 20 << true << End::None << false;
        QTest::newRow("count, more to load")
            << 20 << false << "" << true << 0 << "" << 20 << false << End::None << true;
        QTest::newRow("end, all shown")
            << 20 << false << "" << false << 20 << "" << 20 << false << End::End << false;
        QTest::newRow("end, some filtered")
            << 18 << false << "" << false << 20 << "" << 18 << false << End::FilteredEnd << false;
        QTest::newRow("empty end") << 0 << false << "" << false << 0 << "" << -1 << false << End::End
                                   << false;
    }

    // Each row is checked once through the static path and once through the object path, so both
    // must agree with the same expected Rows.
    void footerShowsWhatTheStateSays()
    {
        QFETCH(int, count);
        QFETCH(bool, loading);
        QFETCH(QString, error);
        QFETCH(bool, hasMore);
        QFETCH(int, expected);
        QFETCH(QString, errorText);
        QFETCH(int, shownCount);
        QFETCH(bool, indicator);
        QFETCH(End, end);
        QFETCH(bool, loadMore);
        // The braces fill Rows in the order errorText, shownCount, indicator, end, loadMore, which
        // must match the struct's member order. QCOMPARE also needs Rows to support ==.
        const Rows wanted {errorText, shownCount, indicator, end, loadMore};
        const ListState state = stateOf(count, loading, error, hasMore);
        QCOMPARE(ListFooterTable::rowsFor(state, expected), wanted);

        // QML hands the state over as a gadget value.
        ListFooterTable table;
        // The table gets both inputs here, and then each getter is compared with the matching
        // column.
        table.setExpectedTotal(expected);
        table.setListState(QVariant::fromValue(state));
        QCOMPARE(table.errorText(), errorText);
        QCOMPARE(table.count(), shownCount);
        QCOMPARE(table.showsIndicator(), indicator);
        QCOMPARE(table.end(), end);
        QCOMPARE(table.showsLoadMore(), loadMore);
    }
};

// No window is needed, because only values and properties are compared.
QTEST_GUILESS_MAIN(TestListFooter)
#include "tst_list_footer.moc"
