/*
 * Connects the tab shell to its surroundings. From the event stream, status activity becomes
 * overlays and toasts, and a wake-up triggers notification checks and a widget refresh. Two
 * self-rearming timers repeat those two tasks. Files and links arrive from the host channel, from
 * drops and at launch. Files pass through OpenedFiles into compose, or into a compose page already
 * open; links go to the router one at a time. The host handlers and the launch coroutines check a
 * QPointer to the shell before using it.
 */
#include "shell/tabs/TabNavigationShell.h"

#include "core/channels/HostChannelClient.h"
#include "core/errors/Detach.h"
#include "core/l10n/AppTexts.h"
#include "core/log/Logger.h"
#include "data/events/EventStreamService.h"
#include "shell/router/MainRouter.h"
#include "shell/tabs/OpenedFiles.h"
#include "shell/tabs/StatusActivityNotice.h"
#include "shell/ui/CommonOverlays.h"
#include "shell/ui/dialogs/SnackBarContentType.h"

#include <QMetaObject>

namespace tavlo {

namespace {

// A link as the log may show it: the query and fragment of a sign-in
// callback carry its token and verifier.
QString loggableLink(const QUrl& url)
{
    // Only scheme, host and path remain, so a callback's token and verifier never reach the log.
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
}

QString describe(const QList<DroppedMedia>& media)
{
    // Every kind other than Video is labelled image.
    QStringList parts;
    for (const DroppedMedia& item : media)
        parts.append(
            (item.kind == DroppedMedia::Kind::Video ? QStringLiteral("video:") : QStringLiteral("image:"))
            + item.path);
    return parts.join(QStringLiteral(", "));
}

} // namespace

TabNavigationShell::TabNavigationShell(MainRouter& router, TabShellAccounts accounts,
    EventStreamService& events, HostChannelClient& host, CommonOverlays& overlays, Clock& clock,
    QObject* parent)
    : QObject(parent)
    , m_router(&router)
    , m_accounts(std::move(accounts))
    , m_events(events)
    , m_host(host)
    , m_overlays(overlays)
    , m_clock(clock)
{
    // Only status activity and wake-up events are handled; every other event passes through
    // untouched.
    m_subscription = m_events.listen([this](const AppEvent& event) {
        if (const auto* activity = std::get_if<StatusActivityEvent>(&event)) {
            logger().debug(QStringLiteral("DraftPostingEvent status %1 %2")
                               .arg(activity->status.id, statusActivityName(activity->activity)));
            handleStatusActivityEvent(*activity);
        } else if (std::holds_alternative<AppAwakeEvent>(event)) {
            checkAllNotifications();
            refreshHomeWidget();
        }
    });
    // Runs the checks for the selected account and defers the pending location past the first
    // frame. It refreshes the widget now and arms its timer, then installs the host handlers and
    // starts the notification timer.
    refreshSelectedAccountNotifications();
    consumePendingLocation();
    refreshHomeWidget();
    scheduleWidgetRefresh();
    initPlatformState();
}

TabNavigationShell::~TabNavigationShell() = default;

void TabNavigationShell::setBody(QQuickItem* body)
{
    if (m_body == body)
        return;
    m_body = body;
    emit bodyChanged();
}

void TabNavigationShell::followLinks(const QStringList& links)
{
    for (const QString& link : links) {
        // A link may rebuild the router (a widget link of another account).
        if (!m_router)
            return;
        const QUrl url(link);
        logger().debug(QStringLiteral("followLinks ") + loggableLink(url));
        m_router->openExternalLink(url);
    }
}

void TabNavigationShell::openComposeWithMedia(const QList<DroppedMedia>& media)
{
    if (media.isEmpty() || !m_router)
        return;
    logger().debug(QStringLiteral("openComposeWithMedia ") + describe(media));
    // With a compose page already on screen, the media go to it as an event instead of pushing a
    // second compose page.
    if (QUrl(m_router->location()).path().startsWith(QStringLiteral("/compose"))) {
        m_events.fireEvent(ComposeMediaDropEvent {media});
        return;
    }
    m_router->push(QStringLiteral("/compose/media"), QVariant::fromValue(media));
}

void TabNavigationShell::checkAllNotifications()
{
    m_accounts.checkNotifications(m_accounts.all());
}

void TabNavigationShell::refreshHomeWidget()
{
    m_accounts.refreshHomeWidget(m_accounts.all());
}

void TabNavigationShell::handleStatusActivityEvent(const StatusActivityEvent& event)
{
    const std::optional<StatusActivityNotice> notice = StatusActivityNotice::of(event);
    if (!notice)
        return;
    // The overlay change comes before the toast, so a Hide closes the loading overlay before the
    // result appears. Showing needs a body to attach to.
    switch (notice->overlay) {
    case StatusActivityNotice::Overlay::Show:
        if (m_body)
            m_overlays.showLoading(m_body, notice->overlayText);
        break;
    case StatusActivityNotice::Overlay::Hide:
        m_overlays.hideLoading();
        break;
    case StatusActivityNotice::Overlay::Untouched:
        break;
    }
    // Without a body the toast is dropped, although a Hide above has still run.
    if (!notice->toast || !m_body)
        return;
    QVariantMap options {{QStringLiteral("contentType"),
        notice->toast->isError ? SnackBarContentType::Error : SnackBarContentType::Success}};
    if (!notice->toast->description.isEmpty())
        options.insert(QStringLiteral("description"), notice->toast->description);
    m_overlays.showSnackBar(m_body, notice->toast->title, options);
}

void TabNavigationShell::dragEntered()
{
    setDragging(true);
}

void TabNavigationShell::dragLeft()
{
    setDragging(false);
}

void TabNavigationShell::dropped(const QList<QUrl>& urls)
{
    setDragging(false);
    QStringList paths;
    for (const QUrl& url : urls) {
        // Only local file URLs become paths; any other URL is silently skipped.
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    openFiles(paths);
}

void TabNavigationShell::refreshSelectedAccountNotifications()
{
    // Checks only the selected account; checkAllNotifications covers every account on wake-up and
    // on the timer.
    if (const std::optional<UserAccount> account = m_accounts.selected())
        m_accounts.checkNotifications({*account});
}

void TabNavigationShell::consumePendingLocation()
{
    // After the frame: the router's first configuration is shown by then.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_router)
                m_router->consumePendingLocation();
        },
        Qt::QueuedConnection);
}

void TabNavigationShell::scheduleWidgetRefresh()
{
    // Each firing refreshes and then schedules the next, so the refresh repeats every
    // kWidgetRefreshInterval.
    m_widgetTimer = m_clock.startTimer(kWidgetRefreshInterval, [this] {
        refreshHomeWidget();
        scheduleWidgetRefresh();
    });
}

void TabNavigationShell::scheduleNotificationCheck()
{
    // Same self-rearming pattern with kNotificationCheckInterval.
    m_notificationTimer = m_clock.startTimer(kNotificationCheckInterval, [this] {
        checkAllNotifications();
        scheduleNotificationCheck();
    });
}

void TabNavigationShell::initPlatformState()
{
    scheduleNotificationCheck();
    const QPointer<TabNavigationShell> self(this);
    // The handlers capture a QPointer, so a call that arrives after the shell is destroyed does
    // nothing.
    m_host.setMenuCommandHandler([self] {
        if (self && self->m_router)
            self->m_router->showSettingsSheet();
    });
    m_host.setOpenFilesHandler([self](const QStringList& paths) {
        if (self)
            self->openFiles(paths);
    });
    m_host.setOpenLinksHandler([self](const QStringList& links) {
        if (self)
            self->followLinks(links);
    });
    // Starts both drains. Each awaits what the host held from launch and then hands it on like a
    // later open.
    detach(drainInitialOpenFiles());
    detach(drainInitialOpenLinks());
}

QCoro::Task<> TabNavigationShell::drainInitialOpenFiles()
{
    const QPointer<TabNavigationShell> self(this);
    const QStringList paths = co_await m_host.drainInitialOpenFiles();
    // The shell may be destroyed while awaiting, so it is checked again before opening.
    if (self)
        openFiles(paths);
}

QCoro::Task<> TabNavigationShell::drainInitialOpenLinks()
{
    const QPointer<TabNavigationShell> self(this);
    const QStringList links = co_await m_host.drainInitialOpenLinks();
    if (self)
        followLinks(links);
}

void TabNavigationShell::openFiles(const QStringList& paths)
{
    const OpenedFiles files = OpenedFiles::check(paths);
    // The log records only the count. The user's snackbar lists the refused paths, one per line.
    if (!files.refused.isEmpty()) {
        logger().warning(
            QStringLiteral("Refused %1 opened files: not regular readable files").arg(files.refused.size()));
        if (m_body)
            m_overlays.showSnackBar(m_body, AppTexts::shellFilesNotOpened(int(files.refused.size())),
                {{QStringLiteral("contentType"), SnackBarContentType::Error},
                    {QStringLiteral("description"), files.refused.join(u'\n')}});
    }
    // Called even when every path was refused; openComposeWithMedia returns early on an empty
    // list.
    openComposeWithMedia(DroppedMedia::fromPaths(files.usable));
}

void TabNavigationShell::setDragging(bool dragging)
{
    // Emits only on an actual change, so repeated enter or leave notices cost nothing.
    if (m_isDragging == dragging)
        return;
    m_isDragging = dragging;
    emit isDraggingChanged();
}

} // namespace tavlo
