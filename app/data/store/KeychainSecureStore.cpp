/*
 * Runs QtKeychain read, write and delete jobs for one service name as coroutines and turns their
 * errors into StoreFailure. Each operation makes a job with makeJob, awaits it through run, then
 * checks its error. Before read reports a missing item, it asks SecretServiceLocks whether a lock
 * could hide it, so a locked keyring becomes a Locked failure rather than an absent value.
 */
#include "data/store/KeychainSecureStore.h"

#include "core/errors/StoreFailure.h"
#include "data/store/SecretServiceLocks.h"

#include <QCoroSignal>

#include <qt6keychain/keychain.h>

#include <memory>

namespace tavlo {

namespace {

// deleteLater leaves the deletion to the event loop, since the job is released inside the
// coroutine that awaited its finished signal.
struct JobDeleter {
    void operator()(QKeychain::Job* job) const { job->deleteLater(); }
};

template<typename Job> std::unique_ptr<Job, JobDeleter> makeJob(const QString& service, const QString& key)
{
    std::unique_ptr<Job, JobDeleter> job(new Job(service));
    // Auto-delete is off because the unique_ptr decides when the job goes, and error() is read
    // after it has finished.
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

QCoro::Task<> run(QKeychain::Job& job)
{
    // start() only schedules the job, so finished() cannot come before the
    // await below listens for it.
    job.start();
    co_await qCoro(&job, &QKeychain::Job::finished);
}

[[noreturn]] void fail(const char* operation, const QString& key, const QKeychain::Job& job)
{
    throw StoreFailure(QStringLiteral("secret store %1 of \"%2\" failed: %3")
                           .arg(QLatin1String(operation), key, job.errorString()));
}

} // namespace

KeychainSecureStore::KeychainSecureStore(QString service)
    : m_service(std::move(service))
{
}

QCoro::Task<std::optional<QString>> KeychainSecureStore::read(QString key)
{
    const auto job = makeJob<QKeychain::ReadPasswordJob>(m_service, key);
    co_await run(*job);
    if (job->error() == QKeychain::EntryNotFound) {
        // Believed only when no lock could hide the item.
        const bool hidden = co_await SecretServiceLocks::mayHide(m_service, key);
        if (hidden)
            throw StoreFailure(
                QStringLiteral("secret store read of \"%1\" failed: the keyring is locked").arg(key),
                StoreFailure::Cause::Locked);
        // The item really is absent, so callers get no value rather than a failure.
        co_return std::nullopt;
    }
    if (job->error() != QKeychain::NoError)
        fail("read", key, *job);
    co_return job->textData();
}

QCoro::Task<> KeychainSecureStore::write(QString key, QString value)
{
    const auto job = makeJob<QKeychain::WritePasswordJob>(m_service, key);
    job->setTextData(value);
    co_await run(*job);
    if (job->error() != QKeychain::NoError)
        fail("write", key, *job);
}

QCoro::Task<> KeychainSecureStore::remove(QString key)
{
    const auto job = makeJob<QKeychain::DeletePasswordJob>(m_service, key);
    co_await run(*job);
    // Deleting an item that is already gone counts as success, so remove can be repeated.
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
        fail("delete", key, *job);
}

} // namespace tavlo
