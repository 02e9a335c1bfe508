/*
 * Formats one log event as a framed block of lines: a top border, the stack frames renumbered from
 * zero, the error text, the timestamp, the message with its level's emoji, and a bottom border. A
 * dashed separator follows each section before the message. Every line is wrapped in its level's
 * ANSI colour, which the console's AnsiParser reads back. messageText turns maps, lists and JSON
 * values into JSON indented by two, and anything else into its string form.
 */
#include "core/log/LogPrinter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace tavlo {

namespace {

const QString verticalLine = QStringLiteral("│ ");

QString border(QChar corner, QChar fill)
{
    // The corner plus frameWidth - 1 fill characters makes each border exactly frameWidth
    // characters long.
    return QString(corner) + QString(LogPrinter::frameWidth - 1, fill);
}

// QJsonDocument indents by four spaces; leading whitespace in its output is
// always indentation (strings escape their newlines), so halving it is exact.
QString indentByTwo(const QByteArray& json)
{
    QStringList lines = QString::fromUtf8(json).split(QLatin1Char('\n'));
    for (QString& line : lines) {
        qsizetype spaces = 0;
        while (spaces < line.size() && line.at(spaces) == QLatin1Char(' '))
            ++spaces;
        // Eight leading spaces become four, so the nesting keeps its shape at half the width.
        line.remove(0, spaces / 2);
    }
    // toJson ends its output with a newline, which would otherwise leave an empty line in the
    // block.
    while (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines.join(QLatin1Char('\n'));
}

QString colourise(const QString& line, LogLevel level)
{
    const auto colour = logLevelColour(level);
    if (!colour)
        return line;
    // Each line gets its own reset, so a colour never runs into the next line; debug lines, which
    // have no colour, stay bare.
    return QStringLiteral("\u001b[38;5;%1m").arg(*colour) + line + QStringLiteral("\u001b[0m");
}

} // namespace

QString LogPrinter::messageText(const QVariant& message)
{
    switch (message.metaType().id()) {
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
        return indentByTwo(QJsonDocument(QJsonObject::fromVariantMap(message.toMap())).toJson());
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        return indentByTwo(QJsonDocument(QJsonArray::fromVariantList(message.toList())).toJson());
    case QMetaType::QJsonObject:
        return indentByTwo(QJsonDocument(message.toJsonObject()).toJson());
    case QMetaType::QJsonArray:
        return indentByTwo(QJsonDocument(message.toJsonArray()).toJson());
    case QMetaType::QJsonDocument:
        return indentByTwo(message.toJsonDocument().toJson());
    default:
        // Other types use QVariant's string conversion; a type without one gives an empty message.
        return message.toString();
    }
}

QStringList LogPrinter::format(const Event& event)
{
    // Strips a frame number already in the text, such as "#12   ", so the frames are renumbered
    // from 0 in the order given.
    static const QRegularExpression frameNumber(QStringLiteral("^#\\d+\\s+"));
    const QString separator = border(QChar(u'├'), QChar(u'┄'));
    QStringList lines;
    lines.append(border(QChar(u'┌'), QChar(u'─')));

    if (!event.stackFrames.isEmpty()) {
        for (qsizetype i = 0; i < event.stackFrames.size(); ++i) {
            QString frame = event.stackFrames.at(i);
            frame.remove(frameNumber);
            lines.append(verticalLine + QStringLiteral("#%1   ").arg(i) + frame);
        }
        lines.append(separator);
    }

    // An empty error adds neither a section nor a separator; an error of several lines gets the
    // left bar on each of them.
    if (!event.error.isEmpty()) {
        for (const QString& errorLine : event.error.split(QLatin1Char('\n')))
            lines.append(verticalLine + errorLine);
        lines.append(separator);
    }

    lines.append(verticalLine + event.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")));
    lines.append(separator);

    const QString emoji = logLevelEmoji(event.level);
    const QString messagePrefix = emoji.isEmpty() ? verticalLine : verticalLine + emoji + QLatin1Char(' ');
    for (const QString& messageLine : event.message.split(QLatin1Char('\n')))
        lines.append(messagePrefix + messageLine);

    lines.append(border(QChar(u'└'), QChar(u'─')));

    for (QString& line : lines)
        line = colourise(line, event.level);
    return lines;
}

} // namespace tavlo
