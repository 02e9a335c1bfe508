/*
 * Tests the log console. AnsiParser turns 256-colour ANSI sequences into coloured spans and rich
 * text. LogConsoleState pulls events from a supplied function only when refresh is called, filters
 * them by level and text, tracks whether the view follows the end, and holds a font size.
 * formatted builds events the way the logger does, and shownTexts reads back the message line each
 * shown row displays.
 */
#include "core/log/AnsiParser.h"
#include "core/log/LogConsoleState.h"
#include "core/log/LogPrinter.h"

#include <QSignalSpy>
#include <QTest>

using namespace tavlo;

namespace {

using Span = AnsiParser::Span;

// A default-constructed, invalid colour, which the expected spans use where no colour is set.
const QColor defaultColour;
const QColor black(Qt::black);
const QColor transparent(Qt::transparent);

// Numbered like the logger's events, each new one after the last.
OutputEvent formatted(LogLevel level, const QString& message)
{
    // Static, so sequence numbers keep rising across every test function in the process.
    static quint64 lastSequence = 0;
    return OutputEvent {
        LogPrinter::format({level, message, {}, {}, QDateTime(QDate(2024, 1, 1), QTime(0, 0))}), level,
        ++lastSequence};
}

QStringList shownTexts(LogConsoleState& state)
{
    QStringList texts;
    for (const RenderedEvent& rendered : state.events()->items())
        texts.append(rendered.lowerText.section(QStringLiteral("│ "), -1).section(QLatin1Char('\n'), 0, 0));
    return texts;
}

} // namespace

// Lets a list of spans be a QTest column type.
Q_DECLARE_METATYPE(QList<AnsiParser::Span>)

class TestLogConsole : public QObject {
    Q_OBJECT
private slots:
    // The reset codes 0, 39 and 49, and an empty code, give black on transparent rather than the
    // default. A code the parser does not map leaves the default. An escape not followed by "["
    // stays text. An unreadable sequence is dropped, but the letter after it stays text.
    void parsesAnsiColours_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<Span>>("spans");
        const QColor indigo(0x30, 0x3F, 0x9F);
        const QString esc = QStringLiteral("\u001b");
        QTest::newRow("colour 12 is indigo")
            << esc + "[38;5;12mHi" << QList<Span> {{"Hi", indigo, defaultColour}};
        QTest::newRow("reset is black on transparent")
            << esc + "[38;5;196mA" + esc + "[0mB"
            << QList<Span> {{"A", QColor(0xD3, 0x2F, 0x2F), defaultColour}, {"B", black, transparent}};
        QTest::newRow("colour 244 keeps the default")
            << esc + "[38;5;244mT" << QList<Span> {{"T", defaultColour, defaultColour}};
        QTest::newRow("background 208 is orange")
            << esc + "[48;5;208mX" << QList<Span> {{"X", defaultColour, QColor(0xF5, 0x7C, 0x00)}};
        QTest::newRow("pink, then 39 and 49")
            << esc + "[38;5;199mP" + esc + "[39m" + esc + "[49mQ"
            << QList<Span> {{"P", QColor(0xC2, 0x18, 0x5B), defaultColour}, {"Q", black, transparent}};
        QTest::newRow("empty code resets") << esc + "[38;5;12mA" + esc
                + "[mB" << QList<Span> {{"A", indigo, defaultColour}, {"B", black, transparent}};
        QTest::newRow("escape without bracket stays text")
            << "a" + esc + "xb"
            << QList<Span> {{"a", defaultColour, defaultColour}, {esc + "xb", defaultColour, defaultColour}};
        QTest::newRow("broken code is dropped")
            << esc + "[3?Z" << QList<Span> {{"Z", defaultColour, defaultColour}};
    }

    void parsesAnsiColours()
    {
        QFETCH(QString, text);
        QFETCH(QList<Span>, spans);
        QCOMPARE(AnsiParser().parse(text), spans);
    }

    // toRichText escapes HTML characters, writes colours as lower-case hex and transparent as a
    // keyword, and wraps the spans in a zero-margin pre.
    void richTextEscapesAndColours()
    {
        const QString html = AnsiParser::toRichText({{"<b>&", QColor(0x30, 0x3F, 0x9F), transparent}});
        QCOMPARE(html,
            "<pre style=\"margin:0\"><span "
            "style=\"color:#303f9f;background-color:transparent;\">&lt;b&gt;&amp;</span></pre>");
    }

    // The ring mimics the logger's, which keeps the last 20 events. Rows appear only when refresh
    // runs, and IdRole numbers them from 0 by row.
    void showsTheRingWhenRefreshed()
    {
        QList<OutputEvent> ring;
        for (int i = 2; i <= 21; ++i)
            ring.append(formatted(LogLevel::Info, QStringLiteral("event %1").arg(i)));
        // The lambda captures ring by reference, so events appended later are seen on the next
        // refresh.
        LogConsoleState state([&] { return ring; });
        state.refresh();
        QCOMPARE(state.events()->rowCount(), 20);
        QCOMPARE(shownTexts(state).first(), "💡 event 2");
        QCOMPARE(shownTexts(state).last(), "💡 event 21");

        ring.append(formatted(LogLevel::Info, "logged while open"));
        // Still 20 rows, because the state does not pull from the ring by itself.
        QCOMPARE(state.events()->rowCount(), 20);
        state.refresh();
        QCOMPARE(state.events()->rowCount(), 21);
        QCOMPARE(state.events()->data(state.events()->index(0), LogEventModel::IdRole).toInt(), 0);
        QCOMPARE(state.events()->data(state.events()->index(20), LogEventModel::IdRole).toInt(), 20);
    }

    // Each change must emit only signals for the affected rows, never a reset. The new event is
    // inserted at row 2. The WARNING level filter removes the Info row at 0. The text filter then
    // removes the warning row.
    void refreshAndFilterMoveOnlyTheRowsThatChange()
    {
        QList<OutputEvent> ring {formatted(LogLevel::Info, "one"), formatted(LogLevel::Warning, "two")};
        // NOLINTNEXTLINE(performance-no-automatic-move): a captured list is copied, never moved
        LogConsoleState state([&] { return ring; });
        state.refresh();
        QSignalSpy resets(state.events(), &QAbstractItemModel::modelReset);
        QSignalSpy inserted(state.events(), &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(state.events(), &QAbstractItemModel::rowsRemoved);

        ring.append(formatted(LogLevel::Error, "three"));
        state.refresh();
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(inserted.first().at(1).toInt(), 2);
        // The index in levelNames is the filter level. Rows below it are hidden.
        state.setFilterLevel(int(state.levelNames().indexOf("WARNING")));
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed.first().at(1).toInt(), 0);
        state.setFilterText("three");
        QCOMPARE(removed.size(), 2);
        QCOMPARE(shownTexts(state), QStringList {"⛔ three"});
        QCOMPARE(resets.size(), 0);
    }

    void filtersByLevelAndText()
    {
        // Level WARNING and the text "error", matched regardless of case, keep three rows. They
        // drop the Info row by level and "plain warning" by text.
        const QList<OutputEvent> ring {formatted(LogLevel::Info, "info with error"),
            formatted(LogLevel::Warning, "an ERROR"), formatted(LogLevel::Warning, "plain warning"),
            formatted(LogLevel::Error, "Error here"), formatted(LogLevel::Fatal, "fatal error")};
        // NOLINTNEXTLINE(performance-no-automatic-move): a captured list is copied, never moved
        LogConsoleState state([&] { return ring; });
        state.refresh();
        state.setFilterLevel(int(state.levelNames().indexOf("WARNING")));
        state.setFilterText("error");
        QCOMPARE(shownTexts(state), (QStringList {"⚠️ an error", "⛔ error here", "👾 fatal error"}));
        // LevelRole gives the first shown row's level as an integer.
        QCOMPARE(state.events()->data(state.events()->index(0), LogEventModel::LevelRole).toInt(), 3);
    }

    // The scroll request is delivered later, not during refresh, and QTRY_COMPARE runs the event
    // loop until it arrives. Once the view reports it has left the end, filtering asks for no
    // scroll. Between beginScrollToEnd and endScrollToEnd, position reports do not turn following
    // off.
    void followsTheEnd()
    {
        LogConsoleState state([] { return QList<OutputEvent> {formatted(LogLevel::Debug, "x")}; });
        QSignalSpy scrolls(&state, &LogConsoleState::scrollToEndRequested);
        state.refresh();
        QCOMPARE(scrolls.size(), 0);
        QTRY_COMPARE(scrolls.size(), 1);

        state.reportScrollPosition(false);
        QVERIFY(!state.followsEnd());
        state.setFilterText("y");
        QCoreApplication::processEvents();
        QCOMPARE(scrolls.size(), 1);

        state.beginScrollToEnd();
        QVERIFY(state.followsEnd());
        state.reportScrollPosition(false);
        QVERIFY(state.followsEnd());
        state.endScrollToEnd();
        state.reportScrollPosition(false);
        QVERIFY(!state.followsEnd());
    }

    // Each step changes the size by 1, and decreasing from 1 leaves it at 1.
    void changesFontSize()
    {
        LogConsoleState state([] { return QList<OutputEvent> {}; });
        const qreal initial = state.fontSize();
        state.increaseFontSize();
        QCOMPARE(state.fontSize(), initial + 1);
        state.setFontSize(1);
        state.decreaseFontSize();
        QCOMPARE(state.fontSize(), 1.0);
    }
};

QTEST_GUILESS_MAIN(TestLogConsole)
#include "tst_log_console.moc"
