#pragma once

#include "logic/favorite/FavoriteCubit.h"
#include "logic/timeline/TimelineCubit.h"
#include "logic/timeline/TimelineListModel.h"
#include "screens/timeline/RefreshAnchor.h"
#include "screens/timeline/StatusRowActions.h"
#include "shell/sound/SoundService.h"
#include "shell/ui/FailureNotice.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tavlo {

class AccountActivityCubit;

// What a timeline page decides about its list: the first load, refreshes
// that keep the reader's place, loading older statuses and filling gaps,
// what a row's action does, how its failures reach the reader, the sounds
// of a refresh, and the way to the top before a refresh the page starts
// itself. The page's list
// view reports how far it is scrolled and moves to the row this object
// names after a refresh.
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
    // The account's favourites, which a row's star toggles and whose settled
    // toggles give way to the flags of statuses fetched again.
    Q_PROPERTY(tavlo::FavoriteCubit* favorites READ favorites WRITE setFavorites NOTIFY favoritesChanged)
    // A refresh starts with the pull sound and brings new statuses with the
    // new-content sound; none without.
    Q_PROPERTY(tavlo::SoundService* sounds MEMBER m_sounds NOTIFY soundsChanged)
    // The page is visible in the active window: a failed refresh over
    // statuses shown then says so.
    Q_PROPERTY(bool shown MEMBER m_shown NOTIFY shownChanged)
    // The account's unread mentions, from the account activity.
    Q_PROPERTY(qint64 unreadMentions READ unreadMentions NOTIFY unreadMentionsChanged)
    // A failure shown where the statuses would be; empty for none.
    Q_PROPERTY(QString inlineError READ inlineError NOTIFY inlineErrorChanged)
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
    FavoriteCubit* favorites() const { return m_favorites; }
    void setFavorites(FavoriteCubit* favorites);
    qint64 unreadMentions() const;
    const QString& inlineError() const { return m_inlineError; }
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
    // A row's action: the star toggles at once, delete asks first, reply
    // and repost open the composer.
    Q_INVOKABLE void trigger(tavlo::StatusRowActions::Kind kind, const tavlo::StatusListItem& item);

    // The list starts moving to its top; with thenRefresh a refresh follows
    // once it is there.
    Q_INVOKABLE void beginScrollToTop(bool thenRefresh);
    // The list stopped this far below its top. Rows may grow above while it
    // moves: true asks the page to go to the top again and report once more,
    // at most five times; then a pending refresh starts.
    Q_INVOKABLE bool correctTowardsTop(double distanceFromTop);

    QCoro::Task<> refresh();

signals:
    void timelineChanged();
    void isTabPageChanged();
    void isMentionsTabChanged();
    void activityChanged();
    void favoritesChanged();
    void soundsChanged();
    void shownChanged();
    void unreadMentionsChanged();
    void inlineErrorChanged();
    void keepRefreshPositionChanged();
    void offsetBelowTopChanged();
    void refreshingChanged();
    // After a refresh that keeps the reader's place: the row to show at the
    // top of the list.
    void positionAtRow(int row);
    void refreshed(bool hasNewItems);
    // A refresh ended, whatever its outcome; the pull indicator waits for it.
    void refreshFinished();
    // A toast or an alert, as FailureNotice decided, for the page to show.
    void noticeShown(const tavlo::FailureNotice& notice);
    // An alert with its buttons (AlertButtonItem objects).
    void alertShown(const QString& title, const QString& message, const QVariantList& actions);
    // The composer route of a reply or a repost, for the status.
    void composeRequested(const QString& route, const tavlo::Status& status);
    // The list reached its top for a refresh: the pull indicator shows and
    // the refresh runs.
    void refreshIndicatorRequested();

private:
    void applyRefresh(const std::function<void()>& apply, bool hasNewItems);
    void setRefreshing(bool refreshing);
    void onStateChanged();
    void clearUnreadMentions();
    // A tab page hands the authors it shows to the compose page's mention
    // suggestions.
    void reportOnScreenUsers();
    FailureNotice noticeFor(
        const Failure& failure, FailureSituation::Origin origin, const QString& title) const;
    // Shows a toast or an alert; a silent or inline notice is not for the overlays.
    void tell(const FailureNotice& notice);
    void setInlineError(const QString& text);
    void askToDelete(const Status& status);
    bool showsStatuses() const;
    // Tells the favourites which statuses the list took from the service
    // since it last looked.
    void flushFetchedFavorites();
    std::optional<QString> firstStatusId() const;

    QPointer<TimelineCubit> m_timeline;
    std::unique_ptr<TimelineListModel> m_rows;
    RefreshAnchor m_anchor;
    bool m_isTabPage = false;
    bool m_isMentionsTab = false;
    QPointer<AccountActivityCubit> m_activity;
    QPointer<FavoriteCubit> m_favorites;
    // The statuses whose star this page toggled; their failures are its to tell.
    QSet<QString> m_favoriteToggles;
    // The keys of the items the list holds; an item made since came from
    // the service.
    QSet<QString> m_itemKeys;
    QPointer<SoundService> m_sounds;
    bool m_shown = true;
    QString m_inlineError;
    int m_topCorrections = 0;
    bool m_refreshAtTop = false;
    bool m_keepRefreshPosition = false;
    double m_offsetBelowTop = 0;
    bool m_refreshing = false;
    bool m_showsRefreshError = false;
};

} // namespace tavlo
