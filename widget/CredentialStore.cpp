/*
 * Reads the widget's credentials item from the system secret store through a QtKeychain job,
 * awaits its finished signal and decodes the text as JSON credentials. Any keychain error gives
 * nothing.
 */
#include "CredentialStore.h"

#include "common/TavloNames.h"

#include <QCoroSignal>

#include <qt6keychain/keychain.h>

#include <memory>

namespace tavlo::CredentialStore {

QCoro::Task<std::optional<WidgetCredentials>> load()
{
    // With auto-delete off, this owner is what releases the job, through deleteLater, on every
    // exit from the coroutine.
    const std::unique_ptr<QKeychain::ReadPasswordJob, void (*)(QKeychain::ReadPasswordJob*)> job(
        new QKeychain::ReadPasswordJob(QLatin1String(names::kSecureStoreService)),
        [](QKeychain::ReadPasswordJob* j) { j->deleteLater(); });
    job->setAutoDelete(false);
    // Tokens live in the secret store or nowhere: never in a plain file.
    job->setInsecureFallback(false);
    job->setKey(QLatin1String(names::kWidgetCredentialsItem));
    job->start();
    co_await qCoro(job.get(), &QKeychain::Job::finished);
    if (job->error() != QKeychain::NoError)
        co_return std::nullopt;
    co_return WidgetCredentials::fromJson(job->textData().toUtf8());
}

} // namespace tavlo::CredentialStore
