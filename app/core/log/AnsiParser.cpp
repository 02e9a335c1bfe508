/*
 * Reads ANSI colour sequences out of log text with a three-state machine and cuts the text into
 * runs that share one foreground and background. parse feeds the characters through; finishRun
 * closes a run under the current colours whenever an escape begins or the text ends; handleCodes
 * changes those colours when a sequence ends in 'm'. colour maps the few 256-colour codes the
 * logger writes to shades, and toRichText turns the spans into escaped HTML inside a pre block.
 */
#include "core/log/AnsiParser.h"

namespace tavlo {

namespace {

constexpr QChar escape(u'\u001b');

QString cssColour(const QColor& colour)
{
    // QColor::name with HexRgb drops alpha, so a transparent background would print as an opaque
    // hex colour; the CSS keyword keeps it see-through.
    if (colour.alpha() == 0)
        return QStringLiteral("transparent");
    return colour.name(QColor::HexRgb);
}

} // namespace

QColor AnsiParser::colour(int code, bool background)
{
    switch (code) {
    case 0:
        // Code 0 is the reset state: a black foreground and a transparent background, both valid
        // colours, so text after a reset still gets an explicit style in the rich text.
        return background ? QColor(Qt::transparent) : QColor(Qt::black);
    case 12:
        return QColor(0x30, 0x3F, 0x9F);
    case 196:
        return QColor(0xD3, 0x2F, 0x2F);
    case 199:
        return QColor(0xC2, 0x18, 0x5B);
    case 208:
        return QColor(0xF5, 0x7C, 0x00);
    default:
        return {};
    }
}

QList<AnsiParser::Span> AnsiParser::parse(const QString& text)
{
    enum class State { Text, Escape, Code };
    State state = State::Text;
    QList<int> codes;
    QString number;
    for (const QChar character : text) {
        switch (state) {
        case State::Text:
            // The run before the escape is closed under the colours it was written in, before the
            // sequence can change them.
            if (character == escape) {
                finishRun();
                state = State::Escape;
            } else {
                m_run.append(character);
            }
            break;
        case State::Escape:
            if (character == QLatin1Char('[')) {
                codes.clear();
                number.clear();
                state = State::Code;
            } else {
                m_run.append(escape);
                m_run.append(character);
                state = State::Text;
            }
            break;
        case State::Code:
            if (character.isDigit()) {
                number.append(character);
            } else if (character == QLatin1Char(';') || character == QLatin1Char('m')) {
                // An empty field, as in ESC[;m or ESC[m, adds no code.
                if (!number.isEmpty())
                    codes.append(number.toInt());
                number.clear();
                if (character == QLatin1Char('m')) {
                    handleCodes(codes);
                    state = State::Text;
                }
            } else {
                // Any other character abandons the sequence: what was read of it is dropped and
                // text resumes with the next character.
                state = State::Text;
            }
            break;
        }
    }
    finishRun();
    // Empties the span list for the caller, while the current colours stay as they are.
    return std::exchange(m_spans, {});
}

void AnsiParser::finishRun()
{
    if (m_run.isEmpty())
        return;
    m_spans.append(Span {std::exchange(m_run, {}), m_foreground, m_background});
}

void AnsiParser::handleCodes(QList<int> codes)
{
    // ESC[m with no numbers means reset, the same as ESC[0m.
    if (codes.isEmpty())
        codes.append(0);
    switch (codes.first()) {
    case 0:
        m_foreground = colour(0, false);
        m_background = colour(0, true);
        break;
    case 38:
        // The third number is taken as the colour: ESC[38;5;208m gives the codes 38, 5 and 208,
        // and so 208. A shorter list gives -1, which has no shade, so the foreground becomes
        // invalid and the text prints in the default colour.
        m_foreground = colour(codes.value(2, -1), false);
        break;
    case 39:
        m_foreground = colour(0, false);
        break;
    case 48:
        m_background = colour(codes.value(2, -1), true);
        break;
    case 49:
        m_background = colour(0, true);
        break;
    default:
        break;
    }
}

QString AnsiParser::toRichText(const QList<Span>& spans)
{
    QString html = QStringLiteral("<pre style=\"margin:0\">");
    for (const Span& span : spans) {
        QString style;
        if (span.foreground.isValid())
            style += QStringLiteral("color:%1;").arg(cssColour(span.foreground));
        if (span.background.isValid())
            style += QStringLiteral("background-color:%1;").arg(cssColour(span.background));
        const QString text = span.text.toHtmlEscaped();
        // A span with neither colour is written as bare escaped text, without a span element.
        html += style.isEmpty() ? text : QStringLiteral("<span style=\"%1\">%2</span>").arg(style, text);
    }
    return html + QStringLiteral("</pre>");
}

} // namespace tavlo
