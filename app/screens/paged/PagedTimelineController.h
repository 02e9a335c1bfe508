#pragma once

#include "logic/timeline/TimelineState.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tavlo {

class TimelineCubit;

// What a user's statuses read page by page decide: how many pages there are,
// which one shows, where "Newest", "Oldest" and the scrubber lead, and a
// footer that only retries the page that failed (the next page is reached by
// a jump, never appended).
class PagedTimelineController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The paged timeline page's object makes its controller")
    // 0 while the user's status count is unknown.
    Q_PROPERTY(int totalPages READ totalPages NOTIFY changed)
    Q_PROPERTY(int shownPage READ shownPage NOTIFY changed)
    Q_PROPERTY(bool canGoNewest READ canGoNewest NOTIFY changed)
    Q_PROPERTY(bool canGoOldest READ canGoOldest NOTIFY changed)
    // The scrubber is offered from two pages on.
    Q_PROPERTY(bool canBrowse READ canBrowse NOTIFY changed)
    // The timeline's state as the footer shows it: no more to load unless the
    // page failed.
    Q_PROPERTY(QVariant footerState READ footerState NOTIFY changed)

public:
    static constexpr int kPageSize = 60;

    explicit PagedTimelineController(TimelineCubit* timeline, QObject* parent = nullptr);
    ~PagedTimelineController() override;

    // The pages a user with this many statuses has; 0 when unknown.
    static int pageCount(std::optional<qint64> statuses);
    // The page a scrubber released at this value opens, within 1..total.
    Q_INVOKABLE static int pageAt(double value, int totalPages);

    int totalPages() const;
    int shownPage() const;
    // A page that loads takes no jump until it is there.
    bool canGoNewest() const { return !isLoading() && shownPage() > 1; }
    bool canGoOldest() const { return !isLoading() && shownPage() < totalPages(); }
    bool canBrowse() const { return totalPages() >= 2; }
    QVariant footerState() const;

    // Loads the page the page opened at, unless it shows already.
    Q_INVOKABLE void start();
    // Opens the page, kept within 1..total; false when nothing changes or a
    // page is still loading.
    Q_INVOKABLE bool jumpToPage(int page);
    // Loads the shown page again after it failed.
    Q_INVOKABLE void retry();

signals:
    void changed();

private:
    bool isLoading() const;

    QPointer<TimelineCubit> m_timeline;
};

} // namespace tavlo
