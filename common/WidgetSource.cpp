/*
 * Converts between source kinds and their texts, and between a WidgetSource and its key text, so
 * parseSourceKey can read back any key that key() writes.
 */
#include "common/WidgetSource.h"

namespace tavlo {

QString widgetSourceKindText(WidgetSourceKind kind)
{
    switch (kind) {
    case WidgetSourceKind::Browse:
        return QStringLiteral("browse");
    case WidgetSourceKind::Search:
        return QStringLiteral("search");
    case WidgetSourceKind::User:
        return QStringLiteral("user");
    }
    // Reached only for a value outside the three named kinds. It gives empty text, which
    // widgetSourceKindFromText matches to no kind.
    return {};
}

std::optional<WidgetSourceKind> widgetSourceKindFromText(const QString& text)
{
    for (WidgetSourceKind kind :
        {WidgetSourceKind::Browse, WidgetSourceKind::Search, WidgetSourceKind::User}) {
        if (text == widgetSourceKindText(kind))
            return kind;
    }
    return std::nullopt;
}

QString WidgetSource::key() const
{
    return accountId + u'|' + widgetSourceKindText(kind) + u'|' + value;
}

std::optional<WidgetSource> parseSourceKey(const QString& key)
{
    const qsizetype first = key.indexOf(u'|');
    const qsizetype second = first < 0 ? -1 : key.indexOf(u'|', first + 1);
    // first <= 0 rejects both a missing separator and an empty account id. For example, "|browse|"
    // fails, and "a|browse" fails for lack of a second bar.
    if (first <= 0 || second < 0)
        return std::nullopt;
    const std::optional<WidgetSourceKind> kind
        = widgetSourceKindFromText(key.mid(first + 1, second - first - 1));
    // The value is everything after the second bar, further bars included: "a|search|x|y" gives
    // "x|y".
    const QString value = key.mid(second + 1);
    if (!kind || (*kind != WidgetSourceKind::Browse && value.isEmpty()))
        return std::nullopt;
    return WidgetSource {key.left(first), *kind, value};
}

} // namespace tavlo
