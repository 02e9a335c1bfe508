/*
 * Maps an import phase and its optional failure to what the welcome page shows. Unpacking, reading
 * and importing give overlay text only. Done and Warning end the import with a toast. Error ends
 * it with a failure notice and leaves the toast fields at their defaults.
 */
#include "screens/accounts/ArchiveImportNotice.h"

#include "core/l10n/AppTexts.h"

namespace tavlo {

namespace {

ArchiveImportNotice running(QString overlayText)
{
    ArchiveImportNotice notice;
    notice.overlayText = std::move(overlayText);
    return notice;
}

// A success toast passes no description, so it has a title only.
ArchiveImportNotice finishedWith(SnackBarContentType::Type type, QString title, QString description = {})
{
    ArchiveImportNotice notice;
    notice.ended = true;
    notice.toastType = type;
    notice.toastTitle = std::move(title);
    notice.toastDescription = std::move(description);
    return notice;
}

} // namespace

ArchiveImportNotice ArchiveImportNotice::of(Tavlo2ImportPhase phase, const std::optional<Failure>& failure)
{
    // Only the Warning toast uses this reason, as its description.
    const QString reason = failure ? failure->message : QString();
    switch (phase) {
    case Tavlo2ImportPhase::Unpacking:
        return running(AppTexts::importExtracting());
    case Tavlo2ImportPhase::Reading:
        return running(AppTexts::importReading());
    case Tavlo2ImportPhase::Importing:
        return running(AppTexts::importImporting());
    case Tavlo2ImportPhase::Done:
        return finishedWith(SnackBarContentType::Success, AppTexts::importComplete());
    case Tavlo2ImportPhase::Warning:
        return finishedWith(SnackBarContentType::Warning, AppTexts::importPartlyFailed(), reason);
    case Tavlo2ImportPhase::Error:
        break;
    }
    // Reached for the Error phase. Without a failure, an internal failure made here stands in, so
    // a notice is always produced.
    ArchiveImportNotice notice;
    notice.ended = true;
    notice.failure = FailureNotice::decide(
        failure.value_or(Failure::withMessage(Failure::Kind::Internal, AppTexts::errorSomethingWentWrong(),
            QStringLiteral("An import failed without a failure"))),
        {.origin = FailureSituation::Origin::WaitedAction, .title = AppTexts::importFailed()});
    return notice;
}

} // namespace tavlo
