#pragma once

#include "core/errors/Failure.h"
#include "data/store/UserAccount.h"
#include "logic/accounts/AccountCubit.h"
#include "logic/import/Tavlo2ImportPhase.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

namespace tavlo {

class AccountActivityCubit;

// Imports the previous generation's export archive: its accounts through the
// account holder, its drafts into the draft box through the activity
// holder, and the drafts' images into the draft images folder. The archive
// comes from outside: nothing of it is written anywhere but into a private
// folder that is removed again, and a draft's photo can only name an image
// that the same run copied into the draft images folder.
class Tavlo2Import {
public:
    // Failure only with Warning and Error.
    using Progress = std::function<void(Tavlo2ImportPhase phase, const std::optional<Failure>& failure)>;

    static constexpr auto kExportFolder = "tavlo2_exported";
    static constexpr auto kAccountsFile = "accounts_info";

    // temporaryFolder: the app's own folder for short-lived files, in which
    // each run unpacks into a fresh private folder.
    Tavlo2Import(AccountActivityCubit& activity, QString draftImagesFolder, QString temporaryFolder);

    // Runs the whole import and reports only through progress: Unpacking,
    // Reading, Importing, then Done, Warning (accounts left out for their id,
    // drafts or images that failed: the failure's message names each kind)
    // or Error (nothing past the failed step happened). Never throws.
    QCoro::Task<> importTavlo2Archive(QString archivePath, AccountCubit& accounts, Progress progress) const;

    // Unpacks the archive into a fresh 0700 folder below the temporary
    // folder and returns its path; on failure nothing of it stays. Throws
    // AppError.
    QCoro::Task<QString> unpackArchive(QString archivePath) const;

    // The accounts of the export folder's account file. Throws.
    static QCoro::Task<AccountCubit::Tavlo2Accounts> importAccounts(
        QString exportFolder, AccountCubit& accounts);

private:
    QPointer<AccountActivityCubit> m_activity;
    QString m_draftImagesFolder;
    QString m_temporaryFolder;
};

} // namespace tavlo
