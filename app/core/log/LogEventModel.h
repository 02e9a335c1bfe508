#pragma once

#include "core/log/RenderedEvent.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace tavlo {

// The console's filtered events, oldest first.
class LogEventModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by LogConsoleState")

public:
    enum Role {
        IdRole = Qt::UserRole + 1, // the event's running number, as the row's key
        LevelRole, // the level's index, trace 0 to fatal 5
        RichTextRole, // the coloured lines
    };

    using QAbstractListModel::QAbstractListModel;

    void setEvents(QList<RenderedEvent> events);
    const QList<RenderedEvent>& events() const { return m_events; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<RenderedEvent> m_events;
};

} // namespace tavlo
