/*
 * Imports an export archive in phases reported through progress. The archive is unpacked on a
 * worker into a fresh folder. Its accounts file is then handed to the account holder. The drafts
 * are collected on a worker and stored through the activity holder. Both holders are tracked with
 * QPointer across awaits, and a vanished one fails the run with an internal error. The unpacked
 * folder is removed whatever the outcome. A failure ends in Error, and anything left out ends in
 * one combined Warning.
 */
#include "logic/import/Tavlo2Import.h"

#include "core/errors/Checkpoint.h"
#include "core/errors/DecodingFailure.h"
#include "core/errors/StoreFailure.h"
#include "core/l10n/AppTexts.h"
#include "core/log/Logger.h"
#include "core/util/RunOnWorker.h"
#include "data/archive/ZipExtraction.h"
#include "data/store/AppDirectories.h"
#include "logic/accounts/AccountCubit.h"
#include "logic/activity/AccountActivityCubit.h"
#include "logic/import/Tavlo2ExportDrafts.h"

#include <QDir>
#include <QFile>
#include <QUuid>

namespace tavlo {

namespace {

// Used where a holder was deleted during an await; the run cannot go on without it.
[[noreturn]] void holderGone()
{
    throw AppError(Failure::withMessage(Failure::Kind::Internal, AppTexts::errorSomethingWentWrong(),
        QStringLiteral("the holder the import runs for was closed")));
}

// Throws so that a failed cleanup reaches the caller's checkpoint and is logged.
void removeFolder(const QString& folder)
{
    if (!QDir(folder).removeRecursively())
        throw StoreFailure(QStringLiteral("cannot remove %1").arg(folder));
}

// Unpacks into a fresh private folder, which goes again when unpacking fails.
QString unpackInto(const QString& temporaryFolder, const QString& archivePath)
{
    const QString folder = temporaryFolder + u'/' + QUuid::createUuid().toString(QUuid::WithoutBraces);
    try {
        AppDirectories::ensurePrivate(folder);
        ZipExtraction::extract(archivePath, folder);
    } catch (...) {
        // The result of this cleanup is ignored so that the original exception is the one
        // rethrown.
        QDir(folder).removeRecursively();
        throw;
    }
    return folder;
}

QString readAccountsFile(const QString& exportFolder)
{
    QFile file(exportFolder + u'/' + QLatin1String(Tavlo2Import::kAccountsFile));
    if (!file.open(QIODevice::ReadOnly)) {
        throw AppError(Failure::withMessage(Failure::Kind::InvalidInput, AppTexts::importArchiveUnreadable(),
            QStringLiteral("no readable %1: %2").arg(file.fileName(), file.errorString())));
    }
    return QString::fromUtf8(file.readAll());
}

// What a finished run left out, one sentence per kind, or none.
std::optional<Failure> warningOf(int unusableAccountIds, const Tavlo2ExportDrafts& collected)
{
    // With 2 unusable ids and a draft failure, the message is the accounts sentence, a newline,
    // then the draft's message. The details are joined by "; " and the kind is the first
    // warning's.
    QList<Failure> warnings;
    if (unusableAccountIds > 0) {
        warnings.append(Failure::withMessage(Failure::Kind::InvalidInput,
            AppTexts::importAccountsSkipped(unusableAccountIds),
            QStringLiteral("%1 accounts with an id that cannot name a folder").arg(unusableAccountIds)));
    }
    for (const std::optional<Failure>& failure : {collected.lastDraftFailure, collected.lastImageFailure}) {
        if (failure)
            warnings.append(*failure);
    }
    if (warnings.isEmpty())
        return std::nullopt;
    Failure warning = warnings.takeFirst();
    for (const Failure& other : std::as_const(warnings)) {
        warning.message += u'\n' + other.message;
        warning.detail += QStringLiteral("; ") + other.detail;
    }
    return warning;
}

} // namespace

Tavlo2Import::Tavlo2Import(AccountActivityCubit& activity, QString draftImagesFolder, QString temporaryFolder)
    : m_activity(&activity)
    , m_draftImagesFolder(std::move(draftImagesFolder))
    , m_temporaryFolder(std::move(temporaryFolder))
{
}

QCoro::Task<QString> Tavlo2Import::unpackArchive(QString archivePath) const
{
    QCoro::Task<QString> unpack = runOnWorker(&unpackInto, m_temporaryFolder, std::move(archivePath));
    co_return co_await std::move(unpack);
}

QCoro::Task<AccountCubit::Tavlo2Accounts> Tavlo2Import::importAccounts(
    QString exportFolder, AccountCubit& accounts)
{
    const QPointer<AccountCubit> holder(&accounts);
    QCoro::Task<QString> read = runOnWorker(&readAccountsFile, std::move(exportFolder));
    const QString encrypted = co_await std::move(read);
    // The holder may have been deleted while the file was read on the worker.
    if (!holder)
        holderGone();
    QCoro::Task<AccountCubit::Tavlo2Accounts> import = holder->importTavlo2Accounts(encrypted);
    std::optional<QString> undecodable;
    // Only a DecodingFailure is recast as an unreadable-archive error; any other failure passes
    // through unchanged.
    try {
        co_return co_await std::move(import);
    } catch (const DecodingFailure& decoding) {
        undecodable = decoding.message();
    }
    // The file came from the archive, not from the service.
    throw AppError(Failure::withMessage(Failure::Kind::InvalidInput, AppTexts::importArchiveUnreadable(),
        QStringLiteral("the accounts file: %1").arg(*undecodable)));
}

QCoro::Task<> Tavlo2Import::importTavlo2Archive(
    QString archivePath, AccountCubit& accounts, Progress progress) const
{
    // The run may outlive this object and either holder.
    const QPointer<AccountCubit> accountHolder(&accounts);
    const QPointer<AccountActivityCubit> activity = m_activity;
    const QString imagesFolder = m_draftImagesFolder;

    progress(Tavlo2ImportPhase::Unpacking, std::nullopt);
    QCoro::Task<QString> unpack = unpackArchive(std::move(archivePath));
    const Outcome<QString> unpacked = co_await checkpointAsync(std::move(unpack));

    // Written by importUnpacked through its reference capture; it stays 0 when reading the
    // accounts fails.
    int unusableAccountIds = 0;
    // The steps after unpacking form one task, so checkpointAsync turns any exception from them
    // into one Outcome. The lambda captures this frame's locals by reference and is awaited before
    // they go.
    const auto importUnpacked = [&]() -> QCoro::Task<Tavlo2ExportDrafts> {
        progress(Tavlo2ImportPhase::Reading, std::nullopt);
        const QString exportFolder = unpacked.value() + u'/' + QLatin1String(kExportFolder);
        if (!accountHolder)
            holderGone();
        QCoro::Task<AccountCubit::Tavlo2Accounts> read = importAccounts(exportFolder, *accountHolder);
        const AccountCubit::Tavlo2Accounts imported = co_await std::move(read);
        unusableAccountIds = imported.unusableIds;

        progress(Tavlo2ImportPhase::Importing, std::nullopt);
        QCoro::Task<Tavlo2ExportDrafts> collect
            = runOnWorker(&Tavlo2ExportDrafts::collect, exportFolder, imagesFolder, imported.accounts);
        Tavlo2ExportDrafts collected = co_await std::move(collect);
        if (!activity)
            holderGone();
        // A failure to store the drafts becomes an exception, so the run ends in Error after the
        // images were copied.
        if (std::optional<Failure> stored = activity->importDrafts(collected.drafts))
            throw AppError(std::move(*stored));
        co_return collected;
    };
    std::optional<Failure> failure = unpacked.failureIfAny();
    Tavlo2ExportDrafts collected;
    // When unpacking failed there is nothing to remove, since unpackInto removed its own folder.
    if (unpacked) {
        Outcome<Tavlo2ExportDrafts> imported = co_await checkpointAsync(importUnpacked);
        failure = imported.failureIfAny();
        if (imported)
            collected = std::move(imported.value());

        // A failed cleanup is only logged and does not change the phase reported.
        QCoro::Task<> remove = runOnWorker(&removeFolder, unpacked.value());
        const Outcome<void> removed = co_await checkpointAsync(std::move(remove));
        if (!removed)
            logger().warning(QStringLiteral("failed to clean up unpacked directory"), removed.failure());
    }

    // An error takes precedence over warnings: skipped account ids counted before the failure are
    // not reported.
    if (failure) {
        logger().error(QStringLiteral("importTavlo2Archive error"), *failure);
        progress(Tavlo2ImportPhase::Error, failure);
    } else if (std::optional<Failure> warning = warningOf(unusableAccountIds, collected)) {
        progress(Tavlo2ImportPhase::Warning, warning);
    } else {
        progress(Tavlo2ImportPhase::Done, std::nullopt);
    }
}

} // namespace tavlo
