#pragma once

#include "core/log/LogEventModel.h"
#include "core/log/OutputEvent.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace tavlo {

// What the log console page shows: the logger's ring rendered once when the
// page asks (refresh), filtered by a minimum level and a text, and whether
// the list follows its end. The page scrolls; the state only says when.
class LogConsoleState : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(tavlo::LogEventModel* events READ events CONSTANT)
    // The level names of the level menu, trace first.
    Q_PROPERTY(QStringList levelNames READ levelNames CONSTANT)
    // Index into levelNames of the lowest level shown.
    Q_PROPERTY(int filterLevel READ filterLevel WRITE setFilterLevel NOTIFY filterLevelChanged)
    Q_PROPERTY(QString filterText READ filterText WRITE setFilterText NOTIFY filterTextChanged)
    Q_PROPERTY(bool followsEnd READ followsEnd NOTIFY followsEndChanged)
    Q_PROPERTY(qreal fontSize READ fontSize WRITE setFontSize NOTIFY fontSizeChanged)

public:
    // Reads the process-wide logger's ring.
    explicit LogConsoleState(QObject* parent = nullptr);
    // Reads events from the given source (tests).
    LogConsoleState(std::function<QList<OutputEvent>()> source, QObject* parent = nullptr);

    LogEventModel* events() { return &m_model; }
    QStringList levelNames() const;
    int filterLevel() const { return m_filterLevel; }
    void setFilterLevel(int level);
    QString filterText() const { return m_filterText; }
    void setFilterText(const QString& text);
    bool followsEnd() const { return m_followsEnd; }
    qreal fontSize() const { return m_fontSize; }
    void setFontSize(qreal size);

    // Shows the ring as it is now (on opening the page), rendering the events
    // not shown before; events logged later show only after the next refresh.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void increaseFontSize() { setFontSize(m_fontSize + 1); }
    Q_INVOKABLE void decreaseFontSize() { setFontSize(m_fontSize - 1); }
    // The page calls these around its animated scroll to the end, so the
    // scroll positions it passes through do not clear followsEnd.
    Q_INVOKABLE void beginScrollToEnd();
    Q_INVOKABLE void endScrollToEnd();
    // The page reports its scroll position; at or past the end means follow.
    Q_INVOKABLE void reportScrollPosition(bool atEnd);

signals:
    void filterLevelChanged();
    void filterTextChanged();
    void followsEndChanged();
    void fontSizeChanged();
    // Emitted on the turn of the event loop after filtering while following the end.
    void scrollToEndRequested();

private:
    RenderedEvent render(const OutputEvent& event);
    void applyFilter();
    void setFollowsEnd(bool follows);

    std::function<QList<OutputEvent>()> m_source;
    LogEventModel m_model;
    QList<RenderedEvent> m_rendered;
    int m_nextId = 0;
    int m_filterLevel = 0;
    QString m_filterText;
    bool m_followsEnd = true;
    bool m_scrollListenerEnabled = true;
    // The small caption size of the shared text roles.
    qreal m_fontSize = 11;
};

} // namespace tavlo
