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

} // namespace tavlo
