#pragma once

#include "logic/timeline/StatusListItem.h"
#include "logic/timeline/TimelineCubit.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace tavlo {

// Where one tab of a status detail page puts its conversation: the statuses
// replying to the centred status above it (the list is newest first), the
// ones it continues below, and the centred status itself, found by its id.
// When the status is not in its own conversation there is no main status and
// every item counts as thread.
class StatusDetailSections : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavlo::TimelineCubit* timeline READ timeline WRITE setTimeline NOTIFY timelineChanged)
    Q_PROPERTY(QString centredId READ centredId WRITE setCentredId NOTIFY centredIdChanged)
    // The row of the main status; -1 while it is not in the list.
    Q_PROPERTY(int mainIndex READ mainIndex NOTIFY changed)
    Q_PROPERTY(bool found READ found NOTIFY changed)
    Q_PROPERTY(int replyCount READ replyCount NOTIFY changed)
    Q_PROPERTY(int threadCount READ threadCount NOTIFY changed)
    Q_PROPERTY(tavlo::StatusListItem mainItem READ mainItem NOTIFY changed)
    // The captions of the seam rows: "2 replies", "3 in thread".
    Q_PROPERTY(QString repliesCaption READ repliesCaption NOTIFY captionsChanged)
    Q_PROPERTY(QString threadCaption READ threadCaption NOTIFY captionsChanged)

public:
    struct Split {
        int mainIndex = -1;
        int replyCount = 0;
        int threadCount = 0;
    };

    explicit StatusDetailSections(QObject* parent = nullptr);

    static Split split(const QList<StatusListItem>& items, const QString& centredId);

    TimelineCubit* timeline() const { return m_timeline; }
    void setTimeline(TimelineCubit* timeline);
    const QString& centredId() const { return m_centredId; }
    void setCentredId(const QString& id);
    int mainIndex() const { return m_split.mainIndex; }
    bool found() const { return m_split.mainIndex >= 0; }
    int replyCount() const { return m_split.replyCount; }
    int threadCount() const { return m_split.threadCount; }
    StatusListItem mainItem() const;
    QString repliesCaption() const;
    QString threadCaption() const;

    // The item of a row, by its key; an empty item for a key no row has.
    Q_INVOKABLE tavlo::StatusListItem itemWithKey(const QString& key) const;
    // True once: the first time the list holds a reply, when the page nudges
    // its list so that the replies' seam peeks in above the main status.
    Q_INVOKABLE bool takeNudge();

signals:
    void timelineChanged();
    void centredIdChanged();
    void changed();
    void captionsChanged();

private:
    void update();
    QList<StatusListItem> items() const;

    QPointer<TimelineCubit> m_timeline;
    QString m_centredId;
    Split m_split;
    bool m_nudged = false;
};

} // namespace tavlo
