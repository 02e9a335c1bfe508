/*
 * Tests TabNavigationShell with a router, events, a host channel client, overlays and a fake
 * clock, all from ShellSetup. The shell calls the account callbacks on timers and on wake events.
 * On start it asks the host channels for queued links and files. It routes links to branches or to
 * the sign-in flow and opens the compose page for media. It filters file drops down to existing
 * photos and videos, and nothing it set up fires after it is destroyed.
 */
#include "common/HostChannelNames.h"
#include "core/channels/HostChannelClient.h"
#include "core/log/Logger.h"
#include "data/store/Preferences.h"
#include "shell/sound/SoundService.h"
#include "shell/tabs/TabNavigationShell.h"
#include "shell/ui/CommonOverlays.h"
#include "tests/core/util/FakeClock.h"
#include "tests/shell/router/RouterFixture.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace tavlo;
using namespace std::chrono_literals;

// A router with its shell's services: the host's end of the file and link
// channels, the overlays (their sounds never prepared, so silent) and a clock
// that moves when told.
struct ShellSetup {
    // The router is built here so that fixture.router exists before start passes it to the shell.
    ShellSetup() { fixture.build(); }

    std::unique_ptr<TabNavigationShell> start(TabShellAccounts accounts)
    {
        // The caller owns the shell. Resetting the returned pointer ends the shell while the
        // router and services keep running.
        return std::make_unique<TabNavigationShell>(
            *fixture.router, std::move(accounts), fixture.events, host, overlays, clock);
    }

    RouterFixture fixture;
    // Members start in declaration order: host and the two channels refer to messenger,
    // preferences uses settingsDir, sounds needs preferences, and overlays needs sounds.
    // Reordering them would hand out unbuilt objects.
    HostMessenger messenger;
    HostChannelClient host {messenger};
    HostChannel files {&messenger, channels::kOpenFiles, HostMessenger::Side::Host};
    HostChannel links {&messenger, channels::kOpenLinks, HostMessenger::Side::Host};
    QTemporaryDir settingsDir;
    Preferences preferences {
        std::make_unique<QSettings>(settingsDir.filePath("Tavlo.conf"), QSettings::IniFormat)};
    SoundService sounds {preferences, {}};
    CommonOverlays overlays {fixture.events, sounds};
    FakeClock clock;
};

class TestTabNavigationShell : public QObject {
    Q_OBJECT

    // What the shell asked of the account holders, one word a call.
    QStringList m_calls;
    // Set before the shell starts. The channel handlers hand each list out once and leave it
    // empty.
    QStringList m_initialLinks;
    QStringList m_initialFiles;

    TabShellAccounts accounts()
    {
        // The two accounts, ~me and ~other, with the first as the selected one. The callbacks
        // append "check:" or "widget:" followed by the comma-joined ids of the accounts they were
        // given.
        const QList<UserAccount> all {
            RouterFixture::account("~me", "me"), RouterFixture::account("~other", "other")};
        const auto ids = [](const QList<UserAccount>& accounts) {
            QStringList ids;
            for (const UserAccount& account : accounts)
                ids.append(account.uniqueId);
            return ids.join(',');
        };
        return {.all = [all] { return all; },
            .selected = [all] { return std::optional(all.first()); },
            .checkNotifications
            = [this, ids](const QList<UserAccount>& accounts) { m_calls << "check:" + ids(accounts); },
            .refreshHomeWidget
            = [this, ids](const QList<UserAccount>& accounts) { m_calls << "widget:" + ids(accounts); }};
    }

    // The host's end of the file and link channels: answers the queued items
    // once.
    void answerInitialItems(ShellSetup& setup)
    {
        setup.files.setMethodCallHandler([this](QString method, QVariant) -> QCoro::Task<ChannelReply> {
            // std::exchange returns the queued list and empties it, so a second ask gets nothing.
            // Any other method is answered as not implemented.
            co_return method == channels::openFiles::kGetInitialFiles
                ? ChannelReply::of(std::exchange(m_initialFiles, {}))
                : ChannelReply::notImplemented();
        });
        setup.links.setMethodCallHandler([this](QString method, QVariant) -> QCoro::Task<ChannelReply> {
            co_return method == channels::openLinks::kGetInitialLinks
                ? ChannelReply::of(std::exchange(m_initialLinks, {}))
                : ChannelReply::notImplemented();
        });
    }

private slots:
    void init()
    {
        // The members outlive each test function, so they are cleared before every test.
        m_calls.clear();
        m_initialLinks.clear();
        m_initialFiles.clear();
    }

    void refreshesOnTimersAndWaking()
    {
        ShellSetup setup;
        const auto shell = setup.start(accounts());
        // At start the check covers only the selected account, while the widget refresh covers
        // every account.
        QCOMPARE(m_calls, (QStringList {"check:~me", "widget:~me,~other"}));

        m_calls.clear();
        setup.clock.advance(5min);
        QCOMPARE(m_calls, QStringList {"widget:~me,~other"});
        setup.clock.advance(10min);
        // The rows expect a widget refresh every five minutes and, at fifteen minutes, a check of
        // all accounts followed by another widget refresh.
        QCOMPARE(m_calls,
            (QStringList {
                "widget:~me,~other", "widget:~me,~other", "check:~me,~other", "widget:~me,~other"}));

        m_calls.clear();
        setup.fixture.events.fireEvent(AppAwakeEvent {});
        // The wake event is handled asynchronously, so QTRY_COMPARE polls until both calls arrive.
        QTRY_COMPARE(m_calls, (QStringList {"check:~me,~other", "widget:~me,~other"}));
    }

    void timersEndWithTheShell()
    {
        ShellSetup setup;
        setup.start(accounts()).reset();
        m_calls.clear();
        setup.clock.advance(60min);
        setup.fixture.events.fireEvent(AppAwakeEvent {});
        // Lets any queued work run, so a wake handler or timer that outlived the shell would show
        // up in m_calls.
        QCoreApplication::processEvents();
        QVERIFY(m_calls.isEmpty());
    }

    // Links queued before the shell stood are followed once it stands, later
    // ones as the host pushes them.
    void linksFromOutside()
    {
        ShellSetup setup;
        const MainRouter& router = *setup.fixture.router;
        // The queued link points at the router's own web host, so it is followed as an in-app
        // path.
        m_initialLinks = QStringList {"https://" + router.webHost() + "/mentions"};
        answerInitialItems(setup);
        const auto shell = setup.start(accounts());
        QTRY_COMPARE(router.currentBranch(), Branch::Mentions);

        // A link the host pushes after start is followed too; the switchTab callback's tab query
        // picks the Account branch.
        setup.links.sendMethod(channels::openLinks::kOnOpenLinks,
            QStringList {"fluttertavlo://x-callback-url/switchTab?tab=account"});
        QTRY_COMPARE(router.currentBranch(), Branch::Account);
    }

    // The sign-in callback reaches the sign-in flow whole; the log keeps its path
    // only.
    void signInCallbackIsNotLoggedWithItsQuery()
    {
        ShellSetup setup;
        const auto shell = setup.start(accounts());
        QList<QUrl> callbacks;
        EventSubscription subscription = setup.fixture.events.listen<WebLoginEvent>(
            [&callbacks](const WebLoginEvent& event) { callbacks.append(event.callback); });

        const QString callback = "fluttertavlo://x-callback-url/"
                                 "login_callback?oauth_token=req-token-42&oauth_verifier=verif-99";
        // The callback must reach WebLoginEvent unchanged, query included, while no log line may
        // contain either token value.
        shell->followLinks({callback});
        QTRY_COMPARE(callbacks, QList<QUrl> {QUrl(callback)});
        bool pathLogged = false;
        for (const OutputEvent& event : logger().recentEvents()) {
            const QString line = event.lines.join('\n');
            QVERIFY2(!line.contains("req-token-42") && !line.contains("verif-99"), qPrintable(line));
            // Requires at least one log line that names the callback's path, so the check does not
            // pass on an empty log.
            pathLogged |= line.contains("login_callback");
        }
        QVERIFY(pathLogged);
    }

    // Queued files open the compose page; files opened while it shows go to
    // it; anything but photos and videos, and whatever is no regular file,
    // is left alone.
    void filesFromOutsideAndDrops()
    {
        QTemporaryDir files;
        // Creates an empty file in the temporary directory and returns its path.
        const auto file = [&files](const char* name) {
            QFile made(files.filePath(QString::fromUtf8(name)));
            made.open(QIODevice::WriteOnly);
            return made.fileName();
        };
        const QString notes = file("notes.txt");
        const QString cat = file("cat.jpg");
        const QString clip = file("clip.mp4");
        const QString readme = file("readme.md");
        const QString dog = file("dog.png");
        // A directory with an image extension, to check that only regular files are taken.
        QVERIFY(QDir(files.path()).mkdir("folder.png"));
        ShellSetup setup;
        const MainRouter& router = *setup.fixture.router;
        m_initialFiles = QStringList {notes, cat};
        answerInitialItems(setup);
        QList<QList<DroppedMedia>> dropped;
        EventSubscription subscription = setup.fixture.events.listen<ComposeMediaDropEvent>(
            [&dropped](const ComposeMediaDropEvent& event) { dropped.append(event.media); });
        const auto shell = setup.start(accounts());
        // Only the location's path is compared, since its query may vary. The queued files open
        // the compose media page instead of emitting a drop event, so dropped stays empty.
        QTRY_COMPARE(QUrl(router.location()).path(), QStringLiteral("/compose/media"));
        QVERIFY(dropped.isEmpty());

        setup.files.sendMethod(channels::openFiles::kOnOpenFiles,
            QStringList {files.filePath("missing.mp4"), files.filePath("folder.png"), clip});
        QTRY_COMPARE(dropped.size(), 1);
        QCOMPARE(dropped.first(), (QList<DroppedMedia> {{clip, DroppedMedia::Kind::Video}}));

        shell->dragEntered();
        QVERIFY(shell->isDragging());
        shell->dropped({QUrl::fromLocalFile(readme)});
        // Any drop ends the drag state, even one that is rejected. readme.md adds no event, which
        // is why the next drop is the second one.
        QVERIFY(!shell->isDragging());
        // %2e%2e is an encoded "..", so this URL names dog.png. The expected entry carries dog's
        // plain path, which shows the shell resolves the path before checking the file.
        shell->dropped({QUrl(QStringLiteral("file://") + files.filePath("folder.png/%2e%2e/dog.png"))});
        QTRY_COMPARE(dropped.size(), 2);
        QCOMPARE(dropped.last(), (QList<DroppedMedia> {{dog, DroppedMedia::Kind::Image}}));
    }
};

QTEST_MAIN(TestTabNavigationShell)
#include "tst_tab_navigation_shell.moc"
