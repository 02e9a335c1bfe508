/*
 * Drives a profile page by reading the profile, relationship, filter, activity and timeline
 * holders it is given, turning their states into the texts, flags and menus the page shows, and
 * carrying out the page's taps. Each holder's stateChanged is forwarded as the matching change
 * signal. onProfileState also updates the background and, when a new fetch time arrives, reads the
 * relationship again. Relationship changes are confirmed through alertShown before
 * changeFriendship runs, and the coroutines stop if the controller is gone when they resume. Any
 * holder may be null, and the getters then fall back to empty, zero or false.
 */
#include "screens/profile/ProfilePageController.h"

#include "core/errors/Detach.h"
#include "core/l10n/AppTexts.h"
#include "core/log/Logger.h"
#include "core/util/Clock.h"
#include "core/util/FanfouDateParser.h"
#include "core/util/FanfouDateString.h"
#include "core/util/HexColor.h"
#include "data/boxes/RecordBox.h"
#include "logic/activity/AccountActivityCubit.h"
#include "logic/filter/FilterCubit.h"
#include "logic/friendship/FriendshipCubit.h"
#include "logic/profile/ProfileCubit.h"
#include "logic/timeline/TimelineCubit.h"
#include "screens/profile/FriendshipButtonState.h"
#include "screens/profile/PostsHeaderMenu.h"
#include "shell/router/MainRouter.h"
#include "shell/router/RouteQuery.h"
#include "shell/router/WebPageLocation.h"
#include "shell/ui/dialogs/AlertButtonItem.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>

#include <algorithm>

namespace tavlo {

namespace {

// True only when the timeline exists and holds a non-empty list; a list that was never loaded
// counts as empty.
bool holdsItems(const TimelineCubit* timeline)
{
    return timeline && timeline->state().statusList && !timeline->state().statusList->isEmpty();
}

// The confirmation of an action: its title (also the confirm button's) and
// question, and whether it undoes something the user may regret.
struct Confirmation {
    QString title;
    QString question;
    AlertButtonType::Type type;
};

// Following and unblocking are confirmed with a primary button, while unfollowing and blocking get
// a destructive one. DestroyBlock falls out of the switch to the return below, which also catches
// any value outside the enum.
Confirmation confirmationOf(FriendshipAction action, const QString& screenName)
{
    switch (action) {
    case FriendshipAction::CreateFriendship:
        return {
            AppTexts::profileFollow(), AppTexts::profileFollowQuestion(screenName), AlertButtonType::Primary};
    case FriendshipAction::DestroyFriendship:
        return {AppTexts::profileUnfollow(), AppTexts::profileUnfollowQuestion(screenName),
            AlertButtonType::Destructive};
    case FriendshipAction::CreateBlock:
        return {AppTexts::profileBlock(), AppTexts::profileBlockQuestion(screenName),
            AlertButtonType::Destructive};
    case FriendshipAction::DestroyBlock:
        break;
    }
    return {
        AppTexts::profileUnblock(), AppTexts::profileUnblockQuestion(screenName), AlertButtonType::Primary};
}

} // namespace

// The photo list model exists only when a photo timeline is given; otherwise the photo rows stay
// null.
ProfilePageController::ProfilePageController(Holders holders, Services services, QObject* parent)
    : QObject(parent)
    , m_holders(holders)
    , m_services(std::move(services))
    , m_background(m_services.pictures)
    , m_photoRows(holders.photos ? std::make_unique<TimelineListModel>(holders.photos) : nullptr)
{
    // Without a clock the system one is used, so metaLine, refreshContent and setStarred can read
    // the time without a null check.
    if (!m_services.clock)
        m_services.clock = &Clock::system();
    if (ProfileCubit* profile = m_holders.profile) {
        // Remembers the fetch time already held, so onProfileState counts only a later fetch as
        // new and does not read the relationship again for a profile that was already there.
        m_seenTimestamp = profile->state().timestamp;
        connect(profile, &ProfileCubit::stateChanged, this, &ProfilePageController::onProfileState);
    }
    if (m_holders.friendship)
        connect(m_holders.friendship, &FriendshipCubit::stateChanged, this,
            &ProfilePageController::friendshipChanged);
    if (m_holders.filters)
        connect(m_holders.filters, &FilterCubit::stateChanged, this, &ProfilePageController::menuChanged);
    if (m_holders.activity)
        connect(m_holders.activity, &AccountActivityCubit::stateChanged, this,
            &ProfilePageController::menuChanged);
    // The background follows whatever profile is already held, before any state change arrives.
    m_background.show(shownProfile());
}

ProfilePageController::~ProfilePageController() = default;

std::optional<UserProfile> ProfilePageController::shownProfile() const
{
    return m_holders.profile ? m_holders.profile->state().profile : std::nullopt;
}

// Prefers the id of the profile shown. Before one arrives, or when its id is empty, it falls back
// to the id the profile holder was made for, and otherwise to empty.
QString ProfilePageController::userId() const
{
    if (const std::optional<UserProfile> profile = shownProfile(); profile && !profile->id.isEmpty())
        return profile->id;
    return m_holders.profile ? m_holders.profile->userId() : QString();
}

bool ProfilePageController::isSelf() const
{
    // An empty own id never matches, so without a signed-in id no profile counts as one's own.
    return !m_services.selfUserId.isEmpty() && userId() == m_services.selfUserId;
}

QString ProfilePageController::screenName() const
{
    const std::optional<UserProfile> profile = shownProfile();
    return profile ? profile->screenName : QString();
}

QString ProfilePageController::profileError() const
{
    // An error shows only while no profile is held, so a stored profile hides a failed refresh.
    if (!m_holders.profile || m_holders.profile->state().profile)
        return {};
    return m_holders.profile->state().fetchErrorText();
}

bool ProfilePageController::profileLoading() const
{
    return m_holders.profile && m_holders.profile->state().isFetching;
}

QString ProfilePageController::webHost() const
{
    return m_services.webHost;
}

// Three modes are cycled by nextMetaLine: 0 shows host/id, 1 shows the join date in the page's
// locale, and 2 shows how long the user has been a member, counted from the clock service. A
// creation date that does not parse falls back to host/id in every mode.
QString ProfilePageController::metaLine() const
{
    const std::optional<UserProfile> profile = shownProfile();
    if (!profile)
        return {};
    const QDateTime created = FanfouDateParser::parseFanfouDate(profile->createdAt.value_or(QString()));
    if (m_metaLineMode == 0 || !created.isValid())
        return webHost() + u'/' + profile->id;
    if (m_metaLineMode == 1)
        return AppTexts::profileJoined(
            FanfouDateString::toLongDayAndTimeString(created, QLocale(m_localeName)));
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(m_services.clock->currentMSecsSinceEpoch());
    return AppTexts::profileMemberFor(FanfouDateString::differenceSince(now, created));
}

// Every text built with the locale may change, so all the text-bearing signals fire; an unchanged
// name fires none.
void ProfilePageController::setLocaleName(const QString& localeName)
{
    if (localeName == m_localeName)
        return;
    m_localeName = localeName;
    emit profileChanged();
    emit metaLineChanged();
    emit friendshipChanged();
    emit postsChanged();
}

void ProfilePageController::nextMetaLine()
{
    // The modes go 0, 1, 2 and then back to 0.
    m_metaLineMode = (m_metaLineMode + 1) % 3;
    emit metaLineChanged();
}

QString ProfilePageController::postsTitle() const
{
    const std::optional<UserProfile> profile = shownProfile();
    // A missing profile or count reads as 0, giving the posts text, a space and 0.
    return AppTexts::commonPosts() + u' ' + QString::number(profile ? profile->statusesCount.value_or(0) : 0);
}

QString ProfilePageController::photosTitle() const
{
    const std::optional<UserProfile> profile = shownProfile();
    return AppTexts::commonPhotos() + u' ' + QString::number(profile ? profile->photoCount.value_or(0) : 0);
}

// After a failed read, and once nothing is loading, the button says Retry instead of the
// relationship's label.
QString ProfilePageController::friendshipLabel() const
{
    if (!m_holders.friendship)
        return {};
    const FriendshipState::Entry entry = m_holders.friendship->state().entry(userId());
    if (m_friendshipFailed && !entry.isLoading)
        return AppTexts::commonRetry();
    return FriendshipButtonState::of(entry).label;
}

bool ProfilePageController::friendshipEnabled() const
{
    if (!m_holders.friendship)
        return false;
    const FriendshipState::Entry entry = m_holders.friendship->state().entry(userId());
    // Enabled only when nothing is loading and either a retry is due or the relationship offers an
    // action; an unknown relationship leaves it disabled.
    return !entry.isLoading && (m_friendshipFailed || FriendshipButtonState::of(entry).action.has_value());
}

bool ProfilePageController::canSendMessage() const
{
    if (!m_holders.friendship)
        return false;
    const std::optional<Friendship> friendship = m_holders.friendship->state().entry(userId()).friendship;
    // Messages need a mutual relationship; an unknown relationship allows none.
    return friendship && FriendshipButtonState::isMutual(*friendship);
}

bool ProfilePageController::isBlocking() const
{
    if (!m_holders.friendship)
        return false;
    const std::optional<Friendship> friendship = m_holders.friendship->state().entry(userId()).friendship;
    return friendship && FriendshipButtonState::isBlocking(*friendship);
}

bool ProfilePageController::starred() const
{
    // A throw from the box reads as not starred, which also lets setStarred try to star again
    // rather than return early as unchanged.
    try {
        return m_services.favUsers && m_services.favUsers->contains(userId());
    } catch (...) {
        // The box failed a write before; the switch shows off.
        return false;
    }
}

bool ProfilePageController::filtered() const
{
    return m_holders.filters && m_holders.filters->isUserFiltered(userId());
}

int ProfilePageController::followRequestCount() const
{
    if (!m_holders.activity)
        return 0;
    // Counts requests for this account only; an account missing from the map gives a
    // default-constructed entry.
    return int(m_holders.activity->state().accountNotifications.value(m_services.accountId).friendRequests);
}

TimelineCubit* ProfilePageController::posts() const
{
    // Index 1 picks the oldest-first list and any other index the newest-first one; the page
    // follows the choice through postsChanged.
    return m_postsSortIndex == 1 ? m_holders.oldestPosts : m_holders.newestPosts;
}

void ProfilePageController::setSortMenu(bool sortMenu)
{
    if (sortMenu == m_sortMenu)
        return;
    m_sortMenu = sortMenu;
    // A menu that no longer offers the order leaves no oldest-first list behind.
    if (!sortMenu && m_postsSortIndex == 1)
        m_postsSortIndex = 0;
    emit postsChanged();
}

// Entries reach QML as ints holding PostsHeaderMenu::Entry values, which choosePostsMenuEntry
// turns back into entries.
QVariantList ProfilePageController::postsMenu() const
{
    QVariantList entries;
    for (const PostsHeaderMenu::Entry entry : PostsHeaderMenu::entries(isSelf(), m_sortMenu))
        entries.append(int(entry));
    return entries;
}

QString ProfilePageController::postsMenuLabel() const
{
    if (!PostsHeaderMenu::showsOrder(isSelf(), m_sortMenu))
        return AppTexts::profileMoreOptions();
    return m_postsSortIndex == 1 ? AppTexts::commonOldest() : AppTexts::commonNewest();
}

// The page item is what open passes to the router as the origin of the panels and addresses it
// opens.
void ProfilePageController::setPage(QQuickItem* page)
{
    if (page == m_page)
        return;
    m_page = page;
    emit pageChanged();
}

// Gives the side of one of three thumbnails in a row: each inset counts as at least 16, and 2 goes
// to the gaps. For example, a view 390 wide with no insets gives (390 - 16 - 16 - 2) / 3 = 118.67.
double ProfilePageController::thumbnailExtent(double viewWidth, double leftInset, double rightInset)
{
    return (viewWidth - std::max(16.0, leftInset) - std::max(16.0, rightInset) - 2) / 3;
}

// A colour that does not parse also gives the fallback.
QColor ProfilePageController::accentColor(const QString& sidebarColor, const QColor& fallback)
{
    // Short forms read as nearly transparent ARGB; a pill in that colour
    // would vanish.
    const std::optional<QColor> color = HexColor::parse(sidebarColor);
    return color && color->alpha() > 0 ? *color : fallback;
}

// Searches the loaded photos linearly by key; an unknown key, or no loaded list, yields a
// default-constructed item.
StatusListItem ProfilePageController::photoItem(const QString& key) const
{
    if (m_holders.photos && m_holders.photos->state().statusList) {
        for (const StatusListItem& item : *m_holders.photos->state().statusList) {
            if (item.key() == key)
                return item;
        }
    }
    return {};
}

QString ProfilePageController::photoUrl(const QString& key) const
{
    const std::optional<StatusPhoto>& photo = photoItem(key).status().photo;
    if (!photo)
        return {};
    // A local file path wins; otherwise the large address is used, then the plain one, then empty.
    if (photo->filePath)
        return *photo->filePath;
    return photo->largeUrl.value_or(photo->imageUrl.value_or(QString()));
}

bool ProfilePageController::photoIsLocal(const QString& key) const
{
    const std::optional<StatusPhoto>& photo = photoItem(key).status().photo;
    return photo && photo->filePath;
}

// Most places are pages on the web host, built from a path and usually the user's id. Mention,
// Search and BrowseByPage are in-app routes, and the last two are prefixed with the current tab's
// path, which is empty without a router.
QString ProfilePageController::locationOf(Place place) const
{
    const QString host = webHost();
    const QString id = userId();
    const QString tab = m_services.router ? m_services.router->currentTabPath() : QString();
    RouteQuery query;
    switch (place) {
    case Place::Following:
        return webPageLocation(host, {QStringLiteral("friends"), id});
    case Place::Followers:
        return webPageLocation(host, {QStringLiteral("followers"), id});
    case Place::Favorites:
        return webPageLocation(host, {QStringLiteral("favorites"), id});
    case Place::Message:
        return webPageLocation(host, {QStringLiteral("privatemsg"), id});
    case Place::Mention:
        // Prefills the composer with "@", the screen name and a trailing space.
        query.append(QStringLiteral("text"), u'@' + screenName() + u' ');
        return tavlo::locationOf(QStringLiteral("/compose/new"), query);
    case Place::BlockList:
        return webPageLocation(host, {QStringLiteral("blacklist")});
    case Place::FollowRequests:
        return webPageLocation(host, {QStringLiteral("friend.request")});
    case Place::PostsTheyFollow:
        return webPageLocation(host, {QStringLiteral("userview"), id});
    case Place::Search:
        query.append(QStringLiteral("userId"), id);
        query.append(QStringLiteral("name"), screenName());
        return tavlo::locationOf(tab + QStringLiteral("/search_user_timeline"), query);
    case Place::BrowseByPage:
        query.append(QStringLiteral("userId"), id);
        return tavlo::locationOf(tab + QStringLiteral("/paged_user_timeline"), query);
    case Place::Album:
        return webPageLocation(host, {QStringLiteral("album"), id});
    case Place::WebSettings:
        // WebSettings falls out of the switch to a plain https address for the host's settings
        // page.
        break;
    }
    return QStringLiteral("https://") + host + QStringLiteral("/settings");
}

// Does nothing without a router. Mention goes through push, WebSettings through routeUrlFrom as a
// URL, and every other place through pushPanelFrom from the page item set by setPage.
void ProfilePageController::open(Place place)
{
    MainRouter* router = m_services.router;
    if (!router)
        return;
    if (place == Place::Mention)
        router->push(locationOf(place));
    else if (place == Place::WebSettings)
        router->routeUrlFrom(m_page, QUrl(locationOf(place)));
    else if (place == Place::BrowseByPage)
        // The profile's status count numbers the pages before the first one loads.
        router->pushPanelFrom(m_page, locationOf(place), QVariant::fromValue(profile()));
    else
        router->pushPanelFrom(m_page, locationOf(place));
}

// Refetches the profile only when it is older than kProfileFreshMs, and reads the relationship
// again when a profile is already shown. It then loads or refreshes the newest posts and the
// photos; the oldest-first list loads only once that order is chosen.
void ProfilePageController::refreshContent()
{
    if (ProfileCubit* profile = m_holders.profile) {
        const std::optional<qint64> fetchedAt = profile->state().timestamp;
        // A profile never fetched (none stored, or stored without its time) is stale.
        if (!fetchedAt || m_services.clock->currentMSecsSinceEpoch() - *fetchedAt > kProfileFreshMs)
            profile->fetch();
    }
    // If the profile is refetched as well, onProfileState reads the relationship again once the
    // new fetch time arrives.
    if (shownProfile())
        detach(fetchFriendship());
    loadFirstOrRefresh(m_holders.newestPosts);
    loadFirstOrRefresh(m_holders.photos);
}

void ProfilePageController::loadFirstOrRefresh(TimelineCubit* timeline)
{
    // The flag passed is true only for a list that already holds items; an empty or never-loaded
    // list gets false.
    if (timeline)
        timeline->load(holdsItems(timeline));
}

void ProfilePageController::onProfileState()
{
    const std::optional<qint64> fetchedAt = m_holders.profile->state().timestamp;
    m_background.show(shownProfile());
    // Whose profile it is (and so the menus and the relationship shown)
    // is known for sure once it arrived.
    emit profileChanged();
    emit metaLineChanged();
    emit menuChanged();
    emit friendshipChanged();
    emit postsChanged();
    // Only a fetch time not seen before counts as a new fetch; a missing time or any other state
    // change only refreshes the page.
    if (fetchedAt && fetchedAt != m_seenTimestamp) {
        m_seenTimestamp = fetchedAt;
        if (const std::optional<UserProfile> profile = shownProfile())
            onProfileFetched(*profile);
    }
}

// Each new fetch reads the relationship again and passes the profile to the profileFetched
// service, if one is given.
void ProfilePageController::onProfileFetched(const UserProfile& profile)
{
    detach(fetchFriendship());
    if (m_services.profileFetched)
        m_services.profileFetched(profile);
}

QCoro::Task<> ProfilePageController::fetchFriendship()
{
    const QPointer<ProfilePageController> self(this);
    const QPointer<FriendshipCubit> friendship = m_holders.friendship;
    const QString id = userId();
    // One's own profile and an unknown id have no relationship to read.
    if (!friendship || isSelf() || id.isEmpty())
        co_return;
    QCoro::Task<FriendshipOutcome> reading = friendship->fetchFriendship(id);
    const FriendshipOutcome outcome = co_await std::move(reading);
    if (!self)
        co_return;
    // A cancelled read is not a failure, so it leaves no Retry on the button; any other failure
    // sets one, and a success clears it.
    m_friendshipFailed = outcome.failure && !outcome.failure->wasCancelled();
    emit friendshipChanged();
}

void ProfilePageController::tapFriendshipButton()
{
    // A disabled button, while loading or with no action, ignores taps.
    if (!m_holders.friendship || !friendshipEnabled())
        return;
    // After a failed read, a tap only reads the relationship again and shows no confirmation.
    if (m_friendshipFailed) {
        detach(fetchFriendship());
        return;
    }
    if (const std::optional<FriendshipAction> action
        = FriendshipButtonState::of(m_holders.friendship->state().entry(userId())).action)
        confirmFriendshipAction(*action);
}

void ProfilePageController::toggleBlock()
{
    // Chooses from the current relationship; an unknown one counts as not blocking, so the block
    // is offered.
    confirmFriendshipAction(isBlocking() ? FriendshipAction::DestroyBlock : FriendshipAction::CreateBlock);
}

void ProfilePageController::confirmFriendshipAction(FriendshipAction action)
{
    const Confirmation confirmation = confirmationOf(action, screenName());
    // Both buttons are children of the controller, and the cancel button is connected to nothing
    // here.
    auto* confirm = new AlertButtonItem(confirmation.title, confirmation.type, this);
    // The action is captured by value, so the change made is the one the user confirmed, even if
    // the relationship changes while the alert is open.
    connect(confirm, &AlertButtonItem::triggered, this, [this, action] { detach(changeFriendship(action)); });
    auto* cancel = new AlertButtonItem(AppTexts::commonCancel(), AlertButtonType::Normal, this);
    emit alertShown(confirmation.title, confirmation.question,
        {QVariant::fromValue<QObject*>(confirm), QVariant::fromValue<QObject*>(cancel)});
}

QCoro::Task<> ProfilePageController::changeFriendship(FriendshipAction action)
{
    const QPointer<ProfilePageController> self(this);
    const QPointer<FriendshipCubit> friendship = m_holders.friendship;
    // The id and name are taken before awaiting, so the outcome alert names the user the change
    // was made for.
    const QString id = userId();
    const QString name = screenName();
    if (!friendship || id.isEmpty())
        co_return;
    QCoro::Task<FriendshipOutcome> change = friendship->changeFriendship(action, id);
    const FriendshipOutcome outcome = co_await std::move(change);
    if (!self)
        co_return;
    // The relationship could not be read back: the button offers to read it again.
    m_friendshipFailed = outcome.failure && !outcome.failedAction;
    emit friendshipChanged();
    // Successful or cancelled changes show no alert; a follow request that was sent comes back as
    // a failure and gets its own alert instead of the failure's message.
    if (!outcome.failure || outcome.failure->wasCancelled())
        co_return;
    if (outcome.isFollowRequestSent())
        showOkAlert(AppTexts::profileFollowRequestSent(), AppTexts::profileFollowRequestSentMessage(name));
    else
        showOkAlert(AppTexts::profileActionFailed(), outcome.failure->message);
}

// The single OK button is connected to nothing.
void ProfilePageController::showOkAlert(const QString& title, const QString& message)
{
    auto* ok = new AlertButtonItem(AppTexts::commonOk(), AlertButtonType::Primary, this);
    emit alertShown(title, message, {QVariant::fromValue<QObject*>(ok)});
}

// Does nothing without a box or a profile, or when the switch already matches. A failing write
// shows a failure notice and still emits menuChanged, so the switch returns to the stored value.
void ProfilePageController::setStarred(bool starred)
{
    const std::optional<UserProfile> profile = shownProfile();
    if (!m_services.favUsers || !profile || starred == this->starred())
        return;
    try {
        if (starred) {
            // Stores the large avatar and the time of starring, taken from the clock service.
            m_services.favUsers->put(FavUser {.userId = profile->id,
                .name = profile->screenName,
                .avatarUrl = profile->profileImageUrlLarge,
                .createdAt = m_services.clock->currentMSecsSinceEpoch()});
        } else {
            m_services.favUsers->remove(profile->id);
        }
    } catch (...) {
        showFailure(AppTexts::profileActionFailed(), Failure::of(std::current_exception()));
        emit menuChanged();
        return;
    }
    // The favoriteUsersChanged hook runs only after a successful write.
    if (m_services.favoriteUsersChanged)
        m_services.favoriteUsersChanged();
    emit menuChanged();
}

// Toggles only when the wish differs from the current state; the page updates once the filter
// holder's stateChanged fires menuChanged.
void ProfilePageController::setFiltered(bool filtered)
{
    const std::optional<UserProfile> profile = shownProfile();
    if (m_holders.filters && profile && filtered != this->filtered())
        m_holders.filters->toggleFilterUser(*profile, filtered);
}

// Only toast and alert notices are emitted; any other form the decision picks is dropped.
void ProfilePageController::showFailure(const QString& title, const Failure& failure)
{
    const FailureNotice notice = FailureNotice::decide(
        failure, {.origin = FailureSituation::Origin::Action, .showsContent = true, .title = title});
    if (notice.form == FailureNotice::Form::Toast || notice.form == FailureNotice::Form::Alert)
        emit noticeShown(notice);
}

// Copies the screen name, a space and the profile's https address on the web host ending in its
// id, then confirms with a snack bar. With no clipboard it logs and copies nothing.
void ProfilePageController::copyUserInfo()
{
    const std::optional<UserProfile> profile = shownProfile();
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!profile)
        return;
    if (!clipboard) {
        logger().error(QStringLiteral("Share error"));
        return;
    }
    clipboard->setText(profile->screenName + QStringLiteral(" https://") + webHost() + u'/' + profile->id);
    emit snackBarShown(AppTexts::profileInfoCopied());
}

void ProfilePageController::showEditProfile()
{
    auto* gotIt = new AlertButtonItem(AppTexts::profileGotIt(), AlertButtonType::Primary, this);
    auto* goToWeb = new AlertButtonItem(AppTexts::profileGoTo(webHost()), AlertButtonType::Normal, this);
    // The first button is connected to nothing, while the second opens the web settings through
    // open.
    connect(goToWeb, &AlertButtonItem::triggered, this, [this] { open(Place::WebSettings); });
    emit alertShown(AppTexts::profileUpdateTitle(), AppTexts::profileUpdateMessage(),
        {QVariant::fromValue<QObject*>(gotIt), QVariant::fromValue<QObject*>(goToWeb)});
}

// Shows the full description with the screen name as its title; an absent description gives an
// empty message.
void ProfilePageController::showCompleteBio()
{
    const std::optional<UserProfile> profile = shownProfile();
    if (profile)
        showOkAlert(profile->screenName, profile->description.value_or(QString()));
}

void ProfilePageController::openSettings()
{
    if (m_services.router)
        m_services.router->showSettingsSheet();
}

// Takes the int that QML got from postsMenu; a Divider entry does nothing.
void ProfilePageController::choosePostsMenuEntry(int entry)
{
    switch (PostsHeaderMenu::Entry(entry)) {
    case PostsHeaderMenu::Entry::Newest:
        selectPostsSort(0);
        return;
    case PostsHeaderMenu::Entry::Oldest:
        selectPostsSort(1);
        return;
    case PostsHeaderMenu::Entry::PostsTheyFollow:
        open(Place::PostsTheyFollow);
        return;
    case PostsHeaderMenu::Entry::BrowseByPage:
        open(Place::BrowseByPage);
        return;
    case PostsHeaderMenu::Entry::Search:
        open(Place::Search);
        return;
    case PostsHeaderMenu::Entry::Refresh:
        refreshPostsList();
        return;
    case PostsHeaderMenu::Entry::Divider:
        return;
    }
}

void ProfilePageController::selectPostsSort(int index)
{
    // Indexes outside 0 and 1 are ignored, as is the index already chosen.
    if (index == m_postsSortIndex || index < 0 || index > 1)
        return;
    m_postsSortIndex = index;
    emit postsChanged();
    // The newest-first list stays loaded; the other loads the first time.
    if (index == 1 && m_holders.oldestPosts && !holdsItems(m_holders.oldestPosts))
        m_holders.oldestPosts->load(false);
}

// Skips while the chosen list is refreshing or loading more. Otherwise it asks the page to jump to
// the top, clears the list, and loads it from the start if the clear left it empty.
void ProfilePageController::refreshPostsList()
{
    TimelineCubit* timeline = posts();
    if (!timeline || timeline->state().isRefreshing || timeline->state().isLoadingMore)
        return;
    emit jumpToTopRequested();
    timeline->clearTimeline();
    if (!holdsItems(timeline))
        timeline->load(false);
}

void ProfilePageController::loadMorePosts()
{
    // Loads the next part of whichever posts list is chosen now.
    if (TimelineCubit* timeline = posts())
        timeline->load(false);
}

void ProfilePageController::loadMorePhotos()
{
    if (m_holders.photos)
        m_holders.photos->load(false);
}

} // namespace tavlo
