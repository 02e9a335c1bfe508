/*
 * Tests that KeyedListAdapter applies a new list to a model by matching rows on their keys,
 * emitting insert, remove, move and dataChanged signals rather than a reset. RowModel is the
 * smallest subclass: it supplies a key, a content comparison and role data. MirrorView rebuilds
 * its key list only from those signals, so if they misdescribe a change its keys drift from the
 * model's. QAbstractItemModelTester checks the model's consistency throughout.
 */
#include "core/list/KeyedListAdapter.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace tavlo;

namespace {

// key names the row across updates, and value is its content.
struct Row {
    QString key;
    int value = 0;
};

class RowModel : public KeyedListAdapter<Row> {
public:
    static constexpr int ValueRole = Qt::UserRole + 1;

protected:
    QString keyOf(const Row& row) const override { return row.key; }
    // Only value is compared. A kept key with a new value should give dataChanged, not a removal
    // and an insertion.
    bool sameContent(const Row& shown, const Row& other) const override { return shown.value == other.value; }
    // DisplayRole returns the key, which is what MirrorView reads back through data().
    QVariant roleData(const Row& row, int role) const override
    {
        if (role == Qt::DisplayRole)
            return row.key;
        if (role == ValueRole)
            return row.value;
        return {};
    }
};

// "a b c" -> rows a, b, c with value 0; "a=2" gives the row a the value 2.
QList<Row> rowsOf(const QString& text)
{
    QList<Row> rows;
    // SkipEmptyParts makes an empty string give no rows.
    for (const QString& part : text.split(' ', Qt::SkipEmptyParts)) {
        const QStringList keyValue = part.split('=');
        // A part without "=" gets value 0. For example, "b=2" gives key b with value 2.
        rows.append({keyValue.at(0), keyValue.size() > 1 ? keyValue.at(1).toInt() : 0});
    }
    return rows;
}

// A view's copy of the rows, kept only through the structural signals, the
// way a ListView follows a model.
class MirrorView : public QObject {
public:
    // Starts from the rows the model already has, then follows only the signals.
    explicit MirrorView(QAbstractItemModel* model)
        : m_model(model)
    {
        for (int row = 0; row < model->rowCount(); ++row)
            m_keys.append(keyAt(row));
        connect(
            model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
                // rowsInserted arrives after the rows exist, so keyAt can read their keys.
                for (int row = first; row <= last; ++row)
                    m_keys.insert(row, keyAt(row));
                ++structuralChanges;
            });
        connect(
            model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int first, int last) {
                m_keys.remove(first, last - first + 1);
                ++structuralChanges;
            });
        connect(model, &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int first, int, const QModelIndex&, int destination) {
                // rowsMoved gives the destination as the row in the old numbering before which the
                // moved row goes. When moving down, removing the row first shifts that index by
                // one. For example, moving row 0 before row 3 in "a b c d" gives move(0, 2), which
                // is "b c a d".
                m_keys.move(first, destination > first ? destination - 1 : destination);
                ++structuralChanges;
            });
        connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                // Records the current key of each row that dataChanged reports.
                for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
                    changedKeys.append(keyAt(row));
            });
    }

    QString keys() const { return m_keys.join(' '); }

    // Counts the insert, remove and move signals received.
    int structuralChanges = 0;
    QStringList changedKeys;

private:
    QString keyAt(int row) const { return m_model->index(row, 0).data().toString(); }

    QAbstractItemModel* m_model;
    QStringList m_keys;
};

} // namespace

class TestKeyedListAdapter : public QObject {
    Q_OBJECT
private slots:
    // structuralChanges counts the signals emitted. For example, "a g d e" to "a b c d e" takes
    // one removal of g and one insertion of b c, which is 2. "a b c d e" to "b d" takes three
    // separate removals. A value-only change gives no structural signals and lists its key in
    // changed.
    void appliesNewListWithoutReset_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("structuralChanges");
        QTest::addColumn<QStringList>("changed");
        // From empty, all three rows arrive in a single insertion.
        QTest::newRow("first load") << ""
                                    << "a b c" << 1 << QStringList {};
        QTest::newRow("refresh prepends a page") << "c d"
                                                 << "a b c d" << 1 << QStringList {};
        QTest::newRow("load more appends") << "a b"
                                           << "a b c d" << 1 << QStringList {};
        QTest::newRow("gap filled in the middle") << "a g d e"
                                                  << "a b c d e" << 2 << QStringList {};
        QTest::newRow("deletion") << "a b c d"
                                  << "a d" << 1 << QStringList {};
        QTest::newRow("scattered removals") << "a b c d e"
                                            << "b d" << 3 << QStringList {};
        QTest::newRow("reorder") << "a b c d"
                                 << "d a c b" << 2 << QStringList {};
        QTest::newRow("content change only") << "a b=1 c"
                                             << "a b=2 c" << 0 << QStringList {"b"};
        QTest::newRow("everything at once") << "a b c d=1"
                                            << "x d=2 a y c" << 4 << QStringList {"d"};
        QTest::newRow("cleared") << "a b c"
                                 << "" << 1 << QStringList {};
    }

    void appliesNewListWithoutReset()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, structuralChanges);
        QFETCH(QStringList, changed);

        RowModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The first list is set before the view and the spy exist, so only the second update is
        // measured.
        model.setItems(rowsOf(before));
        MirrorView view(&model);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

        model.setItems(rowsOf(after));

        // The expected rows are the new list with any later repeat of a key dropped, keeping the
        // first row's value.
        QStringList expectedKeys;
        QList<int> expectedValues;
        for (const Row& row : rowsOf(after)) {
            if (!expectedKeys.contains(row.key)) {
                expectedKeys.append(row.key);
                expectedValues.append(row.value);
            }
        }
        QCOMPARE(view.keys(), expectedKeys.join(' '));
        QCOMPARE(view.structuralChanges, structuralChanges);
        QCOMPARE(view.changedKeys, changed);
        QCOMPARE(resets.count(), 0);
        // Checks that kept rows also carry their new values, not just the right keys.
        for (int row = 0; row < model.rowCount(); ++row)
            QCOMPARE(model.index(row, 0).data(RowModel::ValueRole).toInt(), expectedValues.at(row));
    }

    // countChanged comes from KeyedListModel. "a b" changes the count from 0 to 2, the reorder "b
    // a" leaves it at 2 with no signal, and "b" makes it 1, so there are two emissions.
    void countFollowsRows()
    {
        RowModel model;
        QSignalSpy counts(&model, &KeyedListModel::countChanged);
        model.setItems(rowsOf("a b"));
        model.setItems(rowsOf("b a"));
        model.setItems(rowsOf("b"));
        QCOMPARE(counts.count(), 2);
        QCOMPARE(model.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestKeyedListAdapter)
#include "tst_keyed_list_adapter.moc"
