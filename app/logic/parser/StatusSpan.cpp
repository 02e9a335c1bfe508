/*
 * Builds the plain-text, markup and QML list forms of spans. Each form takes a span's own text
 * first and then its children in order, recursing through nested groups, and icons give an empty
 * string in the text and markup forms.
 */
#include "logic/parser/StatusSpan.h"

namespace tavlo {

namespace {

QString escaped(const QString& text)
{
    // Escapes first and only then inserts the line-break tags, so the tags are not escaped
    // themselves; for example "a<b\nc" becomes "a&lt;b<br>c".
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"));
}

} // namespace

QString StatusSpan::toPlainText() const
{
    if (isIcon())
        return {};
    return text + plainTextOf(children);
}

QString StatusSpan::toMarkup() const
{
    if (isIcon())
        return {};
    QString markup = escaped(text);
    // A link is made only when both href and text are non-empty, and the children's markup follows
    // the anchor rather than sitting inside it.
    if (!href.isEmpty() && !text.isEmpty())
        markup = QStringLiteral("<a href=\"%1\">%2</a>").arg(href.toHtmlEscaped(), markup);
    return markup + markupOf(children);
}

QVariantList StatusSpan::childrenValue() const
{
    return spansValue(children);
}

QString plainTextOf(const QList<StatusSpan>& spans)
{
    QString text;
    for (const StatusSpan& span : spans)
        text += span.toPlainText();
    return text;
}

QString markupOf(const QList<StatusSpan>& spans)
{
    QString markup;
    for (const StatusSpan& span : spans)
        markup += span.toMarkup();
    return markup;
}

QVariantList spansValue(const QList<StatusSpan>& spans)
{
    QVariantList values;
    values.reserve(spans.size());
    for (const StatusSpan& span : spans)
        values.append(QVariant::fromValue(span));
    return values;
}

} // namespace tavlo
