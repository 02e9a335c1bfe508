#pragma once

#include "data/boxes/Draft.h"
#include "data/boxes/RecordBox.h"
#include "data/events/EventStreamService.h"

#include <QObject>

namespace tavlo {

// How many drafts "draft_box" holds, counted again whenever a status's
// posting activity changes (a draft saved, posted or failed) and when asked.
class DraftBoxCount : public QObject {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    DraftBoxCount(RecordBox<Draft>& drafts, EventStreamService& events, QObject* parent = nullptr);

    int count() const { return m_count; }
    // After a change that announces nothing, such as a draft deleted.
    Q_INVOKABLE void recount();

signals:
    void countChanged();

private:
    RecordBox<Draft>& m_drafts;
    EventSubscription m_subscription;
    int m_count = 0;
};

} // namespace tavlo
