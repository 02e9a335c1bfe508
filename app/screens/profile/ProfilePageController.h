#pragma once

#include "data/boxes/FavUser.h"
#include "data/models/UserProfile.h"
#include "logic/friendship/FriendshipAction.h"
#include "logic/timeline/TimelineListModel.h"
#include "screens/profile/ProfileBackground.h"
#include "shell/ui/FailureNotice.h"

#include <QColor>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace tavlo {

class AccountActivityCubit;
class Clock;
class FilterCubit;
class FriendshipCubit;
class MainRouter;
class ProfileCubit;
class TimelineCubit;
template<typename Record> class RecordBox;

// What a profile page decides: when the profile, the relationship and the
// posts are fetched, what the header says, what the relationship button and
// the menus offer and do (with their confirmations and failures), which
// order of posts is shown, and where each control leads. The page shows
// what it says and calls one invokable per user action.
class ProfilePageController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A profile page is given its controller")
    Q_PROPERTY(QString userId READ userId NOTIFY profileChanged)
    // The signed-in user's own profile.
    Q_PROPERTY(bool isSelf READ isSelf NOTIFY profileChanged)
    // The profile shown; an empty one until one was fetched or stored.
    Q_PROPERTY(tavlo::UserProfile profile READ profile NOTIFY profileChanged)
    Q_PROPERTY(bool hasProfile READ hasProfile NOTIFY profileChanged)
    Q_PROPERTY(QString screenName READ screenName NOTIFY profileChanged)
    // Why the profile could not be fetched, while none is shown.
    Q_PROPERTY(QString profileError READ profileError NOTIFY profileChanged)
    Q_PROPERTY(bool profileLoading READ profileLoading NOTIFY profileChanged)
    Q_PROPERTY(tavlo::ProfileBackground* background READ background CONSTANT)
    // 0, 1 or 2: the web address, the day joined, the time since.
    Q_PROPERTY(int metaLineMode READ metaLineMode NOTIFY metaLineChanged)
    Q_PROPERTY(QString metaLine READ metaLine NOTIFY metaLineChanged)
    // The language its texts and the joining day are written in; every
    // text is said again when it changes.
    Q_PROPERTY(QString localeName READ localeName WRITE setLocaleName NOTIFY metaLineChanged)
    // The three counters; an absent count reads 0.
    Q_PROPERTY(double followingCount READ followingCount NOTIFY profileChanged)
    Q_PROPERTY(double followersCount READ followersCount NOTIFY profileChanged)
    Q_PROPERTY(double favoritesCount READ favoritesCount NOTIFY profileChanged)
    Q_PROPERTY(QString postsTitle READ postsTitle NOTIFY profileChanged)
    Q_PROPERTY(QString photosTitle READ photosTitle NOTIFY profileChanged)

    Q_PROPERTY(QString friendshipLabel READ friendshipLabel NOTIFY friendshipChanged)
    Q_PROPERTY(bool friendshipEnabled READ friendshipEnabled NOTIFY friendshipChanged)
    // Direct messages go only between users who follow each other.
    Q_PROPERTY(bool canSendMessage READ canSendMessage NOTIFY friendshipChanged)
    Q_PROPERTY(bool isBlocking READ isBlocking NOTIFY friendshipChanged)
    Q_PROPERTY(bool starred READ starred NOTIFY menuChanged)
    Q_PROPERTY(bool filtered READ filtered NOTIFY menuChanged)
    Q_PROPERTY(int followRequestCount READ followRequestCount NOTIFY menuChanged)

    // 0: newest first, 1: oldest first.
    Q_PROPERTY(int postsSortIndex READ postsSortIndex NOTIFY postsChanged)
    // The timeline of the order shown.
    Q_PROPERTY(tavlo::TimelineCubit* posts READ posts NOTIFY postsChanged)
    Q_PROPERTY(tavlo::TimelineCubit* photos READ photos CONSTANT)
    Q_PROPERTY(tavlo::TimelineListModel* photoRows READ photoRows CONSTANT)
    // The "self-posts-sort-menu" preference.
    Q_PROPERTY(bool sortMenu READ sortMenu WRITE setSortMenu NOTIFY postsChanged)
    // PostsHeaderMenu entries, in order.
    Q_PROPERTY(QVariantList postsMenu READ postsMenu NOTIFY postsChanged)
    Q_PROPERTY(QString postsMenuLabel READ postsMenuLabel NOTIFY postsChanged)

    // The page item, from whose panel places open.
    Q_PROPERTY(QQuickItem* page READ page WRITE setPage NOTIFY pageChanged)

public:
    // Where the page's controls lead.
    enum class Place {
        Following,
        Followers,
        Favorites,
        Message,
        // The composer with a mention of the user (Mention, Reply).
        Mention,
        BlockList,
        FollowRequests,
        PostsTheyFollow,
        Search,
        BrowseByPage,
        Album,
        // The profile settings on the web site.
        WebSettings,
    };
    Q_ENUM(Place)

    // The page's holders (owned by its page object) and the account's.
    struct Holders {
        ProfileCubit* profile = nullptr;
        FriendshipCubit* friendship = nullptr;
        TimelineCubit* newestPosts = nullptr;
        TimelineCubit* oldestPosts = nullptr;
        TimelineCubit* photos = nullptr;
        FilterCubit* filters = nullptr;
        AccountActivityCubit* activity = nullptr;
    };
    struct Services {
        MainRouter* router = nullptr;
        // The service's web host, as the router names it.
        QString webHost {};
        // The signed-in account: its unique id and its user's id.
        QString accountId {};
        QString selfUserId {};
        RecordBox<FavUser>* favUsers = nullptr;
        std::function<void()> favoriteUsersChanged {};
        // A profile was fetched; the stored account follows its own.
        std::function<void(const UserProfile&)> profileFetched {};
        ProfileBackground::Pictures pictures {};
        // The system clock when none.
        const Clock* clock = nullptr;
    };

    // A profile fetched this recently is not fetched again when the page opens.
    static constexpr qint64 kProfileFreshMs = 60'000;

    ProfilePageController(Holders holders, Services services, QObject* parent = nullptr);
    ~ProfilePageController() override;

    QString userId() const;
    bool isSelf() const;
    UserProfile profile() const { return shownProfile().value_or(UserProfile()); }
    bool hasProfile() const { return shownProfile().has_value(); }
    QString screenName() const;
    QString profileError() const;
    bool profileLoading() const;
    ProfileBackground* background() { return &m_background; }
    int metaLineMode() const { return m_metaLineMode; }
    const QString& localeName() const { return m_localeName; }
    void setLocaleName(const QString& localeName);
    QString metaLine() const;
    double followingCount() const { return double(profile().friendsCount.value_or(0)); }
    double followersCount() const { return double(profile().followersCount.value_or(0)); }
    double favoritesCount() const { return double(profile().favouritesCount.value_or(0)); }
    QString postsTitle() const;
    QString photosTitle() const;
    QString friendshipLabel() const;
    bool friendshipEnabled() const;
    bool canSendMessage() const;
    bool isBlocking() const;
    bool starred() const;
    bool filtered() const;
    int followRequestCount() const;
    int postsSortIndex() const { return m_postsSortIndex; }
    TimelineCubit* posts() const;
    TimelineCubit* photos() const { return m_holders.photos; }
    TimelineListModel* photoRows() const { return m_photoRows.get(); }
    bool sortMenu() const { return m_sortMenu; }
    void setSortMenu(bool sortMenu);
    QVariantList postsMenu() const;
    QString postsMenuLabel() const;
    QQuickItem* page() const { return m_page; }
    void setPage(QQuickItem* page);

    // The square photos of the strip: three with two 1-pixel gaps between
    // the margins (16, or the safe inset when wider).
    Q_INVOKABLE static double thumbnailExtent(double viewWidth, double leftInset, double rightInset);
    // A profile's sidebar colour, or the fallback when it is empty or is no colour.
    Q_INVOKABLE static QColor accentColor(const QString& sidebarColor, const QColor& fallback);
    // The photo of the photo strip's item with this key, and the item.
    Q_INVOKABLE QString photoUrl(const QString& key) const;
    // A photo not yet uploaded is a local file.
    Q_INVOKABLE bool photoIsLocal(const QString& key) const;
    Q_INVOKABLE tavlo::StatusListItem photoItem(const QString& key) const;
    // The location of a place, with every segment and value percent-encoded.
    Q_INVOKABLE QString locationOf(tavlo::ProfilePageController::Place place) const;

    // On opening and on a tap of the tab again: the profile unless fetched
    // in the last minute, the relationship, the posts and the photos.
    Q_INVOKABLE void refreshContent();
    Q_INVOKABLE void nextMetaLine();
    Q_INVOKABLE void open(tavlo::ProfilePageController::Place place);
    // The relationship button: its action after a confirmation, or another
    // try at reading the relationship.
    Q_INVOKABLE void tapFriendshipButton();
    // Block or unblock from the user menu, after a confirmation.
    Q_INVOKABLE void toggleBlock();
    Q_INVOKABLE void setStarred(bool starred);
    Q_INVOKABLE void setFiltered(bool filtered);
    Q_INVOKABLE void copyUserInfo();
    Q_INVOKABLE void showEditProfile();
    Q_INVOKABLE void showCompleteBio();
    Q_INVOKABLE void openSettings();
    Q_INVOKABLE void choosePostsMenuEntry(int entry);
    Q_INVOKABLE void selectPostsSort(int index);
    // Empties the posts of the order shown and loads them again, unless they load.
    Q_INVOKABLE void refreshPostsList();
    Q_INVOKABLE void loadMorePosts();
    Q_INVOKABLE void loadMorePhotos();

    // Asks to confirm the action, then runs it; a failure is told in an alert.
    void confirmFriendshipAction(FriendshipAction action);
    QCoro::Task<> changeFriendship(FriendshipAction action);
    QCoro::Task<> fetchFriendship();

signals:
    void profileChanged();
    void metaLineChanged();
    void friendshipChanged();
    void menuChanged();
    void postsChanged();
    void pageChanged();
    // An alert with its buttons (AlertButtonItem objects).
    void alertShown(const QString& title, const QString& message, const QVariantList& actions);
    void snackBarShown(const QString& title);
    void noticeShown(const tavlo::FailureNotice& notice);
    // The list jumps to its top before its posts are loaded again.
    void jumpToTopRequested();

private:
    void onProfileState();
    void onProfileFetched(const UserProfile& profile);
    void showFailure(const QString& title, const Failure& failure);
    void showOkAlert(const QString& title, const QString& message);
    void loadFirstOrRefresh(TimelineCubit* timeline);
    QString webHost() const;
    std::optional<UserProfile> shownProfile() const;

    Holders m_holders;
    Services m_services;
    ProfileBackground m_background;
    std::unique_ptr<TimelineListModel> m_photoRows;
    QPointer<QQuickItem> m_page;
    QString m_localeName;
    int m_metaLineMode = 0;
    int m_postsSortIndex = 0;
    bool m_sortMenu = false;
    // The last relationship read failed; the button offers to try again.
    bool m_friendshipFailed = false;
    std::optional<qint64> m_seenTimestamp;
};

} // namespace tavlo
