#pragma once

#include "core/list/KeyedListAdapter.h"
#include "core/log/RenderedEvent.h"

#include <QtQml/qqmlregistration.h>

namespace tavlo {

// The console's filtered events, oldest first, keyed by their id: a refresh
// or a filter change moves only the rows that came or went.
class LogEventModel : public KeyedListAdapter<RenderedEvent> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by LogConsoleState")

public:
    enum Role {
        IdRole = Qt::UserRole + 1, // the event's running number, as the row's key
        LevelRole, // the level's index, trace 0 to fatal 5
        RichTextRole, // the coloured lines
    };

    explicit LogEventModel(QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

protected:
    QString keyOf(const RenderedEvent& event) const override;
    bool sameContent(const RenderedEvent& shown, const RenderedEvent& other) const override;
    QVariant roleData(const RenderedEvent& event, int role) const override;
};

} // namespace tavlo
