#pragma once

#include "logic/timeline/TimelineCubit.h"
#include "logic/timeline/TimelineListModel.h"
#include "screens/timeline/RefreshAnchor.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tavlo {

class AccountActivityCubit;

// What a timeline page decides about its list: the first load, refreshes
// that keep the reader's place, loading older statuses and filling gaps.
// The page's list view reports how far it is scrolled and moves to the row
// this object names after a refresh.
class TimelinePageController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavlo::TimelineCubit* timeline READ timeline WRITE setTimeline NOTIFY timelineChanged)
    Q_PROPERTY(tavlo::TimelineListModel* rows READ rows NOTIFY timelineChanged)
    // Tab pages (home, mentions) open anchored on their stored first status.
    Q_PROPERTY(bool isTabPage MEMBER m_isTabPage NOTIFY isTabPageChanged)
    // The mentions tab clears the account's unread mentions once it shows
    // statuses, in the account activity given here.
    Q_PROPERTY(bool isMentionsTab MEMBER m_isMentionsTab NOTIFY isMentionsTabChanged)
    Q_PROPERTY(tavlo::AccountActivityCubit* activity READ activity WRITE setActivity NOTIFY activityChanged)
    // The "keep-refresh-position" preference.
    Q_PROPERTY(bool keepRefreshPosition MEMBER m_keepRefreshPosition NOTIFY keepRefreshPositionChanged)
    // How far, in pixels, the list is scrolled below its top.
    Q_PROPERTY(double offsetBelowTop MEMBER m_offsetBelowTop NOTIFY offsetBelowTopChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)

public:
    explicit TimelinePageController(QObject* parent = nullptr);
    ~TimelinePageController() override;

    TimelineCubit* timeline() const { return m_timeline; }
    void setTimeline(TimelineCubit* timeline);
    TimelineListModel* rows() const { return m_rows.get(); }
    AccountActivityCubit* activity() const { return m_activity; }
    void setActivity(AccountActivityCubit* activity);
    bool refreshing() const { return m_refreshing; }
    const RefreshAnchor& anchor() const { return m_anchor; }

    // Loads the first page of an empty timeline; anchors a tab page that
    // opens on stored statuses when its place is to be kept.
    Q_INVOKABLE void start();
    Q_INVOKABLE void pullToRefresh();
    // From the list footer: the next older page.
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void loadGap(const QString& gapKey);
    // A refresh the page starts itself (tab tapped again, application woke)
    // needs statuses to refresh.
    Q_INVOKABLE bool canRefreshProgrammatically() const;
    // Deletes one of the user's own statuses through the account activity
    // holder, once the user confirmed.
    Q_INVOKABLE void deleteStatus(QObject* activity, const tavlo::Status& status);

    QCoro::Task<> refresh();

signals:
    void timelineChanged();
    void isTabPageChanged();
    void isMentionsTabChanged();
    void activityChanged();
    void keepRefreshPositionChanged();
    void offsetBelowTopChanged();
    void refreshingChanged();
    // After a refresh that keeps the reader's place: the row to show at the
    // top of the list.
    void positionAtRow(int row);
    void refreshed(bool hasNewItems);
    // A refresh ended, whatever its outcome; the pull indicator waits for it.
    void refreshFinished();
    // A refresh failed; the page tells the reader when it is on screen.
    void refreshFailed(const QString& message);

private:
    void applyRefresh(const std::function<void()>& apply, bool hasNewItems);
    void setRefreshing(bool refreshing);
    void onStateChanged();
    void clearUnreadMentions();
    std::optional<QString> firstStatusId() const;

    QPointer<TimelineCubit> m_timeline;
    std::unique_ptr<TimelineListModel> m_rows;
    RefreshAnchor m_anchor;
    bool m_isTabPage = false;
    bool m_isMentionsTab = false;
    QPointer<AccountActivityCubit> m_activity;
    bool m_keepRefreshPosition = false;
    double m_offsetBelowTop = 0;
    bool m_refreshing = false;
    bool m_showsRefreshError = false;
};

} // namespace tavlo
