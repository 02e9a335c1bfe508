#include "logic/parser/StatusSpan.h"

namespace tavlo {

QString StatusSpan::toPlainText() const
{
    if (isIcon())
        return {};
    return text + plainTextOf(children);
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

QVariantList spansValue(const QList<StatusSpan>& spans)
{
    QVariantList values;
    values.reserve(spans.size());
    for (const StatusSpan& span : spans)
        values.append(QVariant::fromValue(span));
    return values;
}

} // namespace tavlo
