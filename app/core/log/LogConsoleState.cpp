/*
 * Renders each event from the source once, as escaped rich text plus a lower-cased plain copy, and
 * rebuilds the shown list from that cache on refresh and whenever the level or the filter text
 * changes. The shown list goes to the keyed model, whose keys are the rendering ids, so only rows
 * that came or went move. Following the end is a flag the page drives through the scroll calls;
 * filtering while it is set queues a scroll request.
 */
#include "core/log/LogConsoleState.h"

#include "core/log/AnsiParser.h"
#include "core/log/Logger.h"

#include <QTimer>

namespace tavlo {

namespace {

constexpr qreal smallestFontSize = 1;

} // namespace

LogConsoleState::LogConsoleState(QObject* parent)
    : LogConsoleState([] { return logger().recentEvents(); }, parent)
{
}

LogConsoleState::LogConsoleState(std::function<QList<OutputEvent>()> source, QObject* parent)
    : QObject(parent)
    , m_source(std::move(source))
    , m_model(this)
{
}

QStringList LogConsoleState::levelNames() const
{
    QStringList names;
    for (LogLevel level : allLogLevels)
        names.append(logLevelName(level));
    return names;
}

void LogConsoleState::setFilterLevel(int level)
{
    // Out-of-range indices snap to the ends, 9 to 5 (fatal) and -1 to 0 (trace); a value equal to
    // the current one after clamping emits nothing.
    level = std::clamp(level, 0, int(allLogLevels.size()) - 1);
    if (level == m_filterLevel)
        return;
    m_filterLevel = level;
    emit filterLevelChanged();
    applyFilter();
}

void LogConsoleState::setFilterText(const QString& text)
{
    if (text == m_filterText)
        return;
    m_filterText = text;
    emit filterTextChanged();
    applyFilter();
}

void LogConsoleState::setFontSize(qreal size)
{
    // The size never drops below 1, so decreaseFontSize at 1 leaves it as it is and emits nothing.
    size = std::max(size, smallestFontSize);
    if (qFuzzyCompare(size, m_fontSize))
        return;
    m_fontSize = size;
    emit fontSizeChanged();
}

void LogConsoleState::refresh()
{
    // Events still in the ring keep their rendering and id, so their rows stay.
    QHash<quint64, RenderedEvent> earlier;
    for (const RenderedEvent& event : std::as_const(m_rendered))
        earlier.insert(event.sequence, event);
    QList<RenderedEvent> rendered;
    // Events the source no longer returns drop out; new ones are rendered and get fresh ids.
    for (const OutputEvent& event : m_source()) {
        const auto kept = earlier.constFind(event.sequence);
        rendered.append(kept != earlier.cend() ? *kept : render(event));
    }
    m_rendered = std::move(rendered);
    applyFilter();
}

RenderedEvent LogConsoleState::render(const OutputEvent& event)
{
    const QString text = event.lines.join(QLatin1Char('\n'));
    const QList<AnsiParser::Span> spans = AnsiParser().parse(text);
    QString plain;
    for (const AnsiParser::Span& span : spans)
        plain += span.text;
    // The plain text is lower-cased once here so each filter pass compares without case; m_nextId
    // gives each rendering its own key.
    return RenderedEvent {
        m_nextId++, event.sequence, event.level, AnsiParser::toRichText(spans), plain.toLower()};
}

void LogConsoleState::applyFilter()
{
    const QString needle = m_filterText.toLower();
    QList<RenderedEvent> shown;
    for (const RenderedEvent& event : std::as_const(m_rendered)) {
        // Compares positions in allLogLevels, so filterLevel 3 (warning) hides trace, debug and
        // info.
        if (logLevelIndex(event.level) < m_filterLevel)
            continue;
        if (!needle.isEmpty() && !event.lowerText.contains(needle))
            continue;
        shown.append(event);
    }
    m_model.setItems(shown);
    if (m_followsEnd)
        QTimer::singleShot(0, this, &LogConsoleState::scrollToEndRequested);
}

void LogConsoleState::beginScrollToEnd()
{
    m_scrollListenerEnabled = false;
    setFollowsEnd(true);
}

void LogConsoleState::endScrollToEnd()
{
    m_scrollListenerEnabled = true;
}

void LogConsoleState::reportScrollPosition(bool atEnd)
{
    // Positions reported between beginScrollToEnd and endScrollToEnd are ignored.
    if (m_scrollListenerEnabled)
        setFollowsEnd(atEnd);
}

void LogConsoleState::setFollowsEnd(bool follows)
{
    if (follows == m_followsEnd)
        return;
    m_followsEnd = follows;
    emit followsEndChanged();
}

} // namespace tavlo
