/*
 * Adapts rendered log events to the keyed list model: the decimal id is each row's key, and the
 * roles give the id, the level's index and the rich text.
 */
#include "core/log/LogEventModel.h"

namespace tavlo {

LogEventModel::LogEventModel(QObject* parent)
    : KeyedListAdapter<RenderedEvent>(parent)
{
}

QHash<int, QByteArray> LogEventModel::roleNames() const
{
    return {
        {IdRole, "eventId"},
        {LevelRole, "level"},
        {RichTextRole, "richText"},
    };
}

QString LogEventModel::keyOf(const RenderedEvent& event) const
{
    return QString::number(event.id);
}

// A rendered event never changes; its id names it.
bool LogEventModel::sameContent(const RenderedEvent&, const RenderedEvent&) const
{
    // Returning true means setItems never emits dataChanged for this model; rows only come, go or
    // move.
    return true;
}

QVariant LogEventModel::roleData(const RenderedEvent& event, int role) const
{
    switch (role) {
    case IdRole:
        return event.id;
    case LevelRole:
        return logLevelIndex(event.level);
    case RichTextRole:
        return event.richText;
    default:
        return {};
    }
}

} // namespace tavlo
