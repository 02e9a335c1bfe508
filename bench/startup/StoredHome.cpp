/*
 * Makes a private home look like a returning user's by running the application's own services. It
 * initialises accounts, signs in by name and password, adds and selects the account, then builds
 * the home timeline holder as the home route does and fetches it once. QCoro::waitFor finishes
 * each step before the next begins. storeAccountWithHomeTimelineIn reruns this executable with
 * --store-home in the given environment and judges by its exit code.
 */
#include "StoredHome.h"

#include "common/HostChannel.h"
#include "common/TavloNames.h"
#include "data/http/ApiRepository.h"
#include "logic/accounts/AccountCubit.h"
#include "logic/timeline/TimelineCubit.h"
#include "shell/router/PageContext.h"
#include "shell/router/TimelineHolders.h"
#include "shell/startup/AccountSession.h"
#include "shell/startup/AppServices.h"

#include <QCoroTask>
#include <QGuiApplication>
#include <QProcess>

#include <cstdio>

using namespace tavlo;

int storeAccountWithHomeTimeline(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(names::kOrganization);
    QGuiApplication::setApplicationName(names::kApplication);
    HostMessenger messenger;
    AppServices services(messenger);
    QCoro::waitFor(services.accounts().init());
    AccountCubit& accounts = services.accounts();
    QCoro::waitFor(accounts.handleAppLogin(QStringLiteral("bench"), QStringLiteral("bench")));
    const LoginState login = accounts.state().loginState;
    // A failed sign-in prints the error's detail, or "no answer" when there is none, and ends with
    // 1.
    if (!login.signedIn()) {
        std::fprintf(stderr, "bench_startup: the sign-in failed: %s\n",
            login.error ? qPrintable(login.error->detail) : "no answer");
        return 1;
    }
    // As the sign-in page does once the user is in.
    const std::optional<UserAccount> added = QCoro::waitFor(
        accounts.addAccount(login.userProfile->uniqueId, *login.credentials, *login.userProfile));
    // When adding gives no account, nothing is selected and the session check below fails.
    if (added)
        QCoro::waitFor(accounts.selectAccount(*added));
    const AccountSession* session = services.session();
    if (!session) {
        std::fprintf(stderr, "bench_startup: the signed-in account was not stored\n");
        return 1;
    }

    // The home timeline's holder as the home route makes it.
    const TimelineHolderSpec spec {.source
        = {.operation = TimelineSource::Operation::HomeTimeline, .userId = session->account().profile.id},
        .timelineId = QStringLiteral("homeTimeline")};
    const PageContext context {.account = session->account(),
        .repository = std::make_shared<ApiRepository>(session->credentials(), services.network()),
        .events = &services.events(),
        .storage = session->storage()};
    // Parent of the holder, so the holder goes when this function returns.
    QObject page;
    TimelineCubit* home = makeTimelineHolder(spec, context, &page);
    QCoro::waitFor(home->fetchTimeline({}));
    // A status list that was never set counts as zero loaded.
    const qsizetype loaded = home->state().statusList.value_or(QList<StatusListItem> {}).size();
    home->close();
    if (loaded == 0) {
        std::fprintf(stderr, "bench_startup: the home timeline loaded nothing\n");
        return 1;
    }
    // The parent sends standard output to the null device, so this count only shows when the
    // program is run by hand.
    std::printf("stored\t%lld\n", static_cast<long long>(loaded));
    return 0;
}

bool storeAccountWithHomeTimelineIn(const QProcessEnvironment& environment)
{
    QProcess storing;
    storing.setProcessEnvironment(environment);
    storing.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Only standard error reaches the parent, so the failure messages above stay visible.
    storing.setStandardOutputFile(QProcess::nullDevice());
    storing.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--store-home")});
    // False when the child is not done within 60 s or exits with anything but 0.
    return storing.waitForFinished(60000) && storing.exitCode() == 0;
}
