#pragma once

#include <QColor>
#include <QList>
#include <QString>

namespace tavlo {

// Turns log text with ANSI colour sequences (ESC "[38;5;12m" ... ESC "[0m")
// into coloured spans for the log console. Only the logger's own level
// colours have a shade; other codes fall back to the default text colour.
class AnsiParser {
public:
    struct Span {
        QString text;
        // Invalid when the default colour applies.
        QColor foreground;
        QColor background;

        bool operator==(const Span&) const = default;
    };

    // Parses a whole text; a parser is used for one text.
    QList<Span> parse(const QString& text);

    // The spans as rich text for a QML Text item: every run escaped,
    // whitespace and line breaks kept.
    static QString toRichText(const QList<Span>& spans);

    // The shade for a 256-colour code, invalid when it has none.
    static QColor colour(int code, bool background);

private:
    void finishRun();
    void handleCodes(QList<int> codes);

    QColor m_foreground;
    QColor m_background;
    QString m_run;
    QList<Span> m_spans;
};

} // namespace tavlo
