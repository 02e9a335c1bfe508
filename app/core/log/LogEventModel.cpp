#include "core/log/LogEventModel.h"

namespace tavlo {

void LogEventModel::setEvents(QList<RenderedEvent> events)
{
    beginResetModel();
    m_events = std::move(events);
    endResetModel();
}

int LogEventModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_events.size());
}

QVariant LogEventModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const RenderedEvent& event = m_events.at(index.row());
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

QHash<int, QByteArray> LogEventModel::roleNames() const
{
    return {
        {IdRole, "eventId"},
        {LevelRole, "level"},
        {RichTextRole, "richText"},
    };
}

} // namespace tavlo
