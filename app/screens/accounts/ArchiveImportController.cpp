/*
 * Runs one archive import at a time and turns each phase the importer reports into signals.
 * start() accepts local files only and detaches importArchive. importArchive looks up the
 * draft-image and temporary folders, then hands a report callback to Tavlo2Import. That callback
 * emits progressed for phases still running, and for an ending phase clears running before
 * emitting failed or finished.
 */
#include "screens/accounts/ArchiveImportController.h"

#include "core/errors/Detach.h"
#include "core/log/Logger.h"
#include "core/util/TemporaryDirectory.h"
#include "data/store/AppDirectories.h"
#include "logic/accounts/AccountCubit.h"
#include "logic/activity/AccountActivityCubit.h"
#include "logic/import/Tavlo2Import.h"
#include "screens/accounts/ArchiveImportNotice.h"

namespace tavlo {

ArchiveImportController::ArchiveImportController(QObject* parent)
    : QObject(parent)
{
}

ArchiveImportController::~ArchiveImportController() = default;

void ArchiveImportController::setRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    emit runningChanged();
}

void ArchiveImportController::start(const QUrl& archive)
{
    // Non-local URLs, such as remote or content URLs, are ignored without a signal.
    if (m_running || !archive.isLocalFile())
        return;
    // Any failure that escapes the task is turned into an Error notice and clears the running
    // flag.
    detach(importArchive(archive.toLocalFile()), this, [this](const Failure& failure) {
        const ArchiveImportNotice notice = ArchiveImportNotice::of(Tavlo2ImportPhase::Error, failure);
        setRunning(false);
        emit finished(notice.toastType, notice.toastTitle, notice.toastDescription);
    });
}

QCoro::Task<> ArchiveImportController::importArchive(QString path)
{
    // Without both cubits, the import returns before setting running and emits nothing.
    if (m_running || !m_accounts || !m_activity)
        co_return;
    setRunning(true);
    const QPointer<ArchiveImportController> alive = this;
    // The callback holds only a guard, so a report that arrives after the controller is gone is
    // dropped.
    const auto report = [alive](Tavlo2ImportPhase phase, const std::optional<Failure>& failure) {
        if (!alive)
            return;
        const ArchiveImportNotice notice = ArchiveImportNotice::of(phase, failure);
        if (!notice.ended) {
            emit alive->progressed(notice.overlayText);
            return;
        }
        alive->setRunning(false);
        if (notice.failure)
            emit alive->failed(*notice.failure);
        else
            emit alive->finished(notice.toastType, notice.toastTitle, notice.toastDescription);
    };
    QString imagesFolder;
    QString temporaryFolder;
    // If looking up either folder throws, the error is logged and reported as an Error phase,
    // which clears running.
    try {
        imagesFolder = AppDirectories::draftImages();
        temporaryFolder = TemporaryDirectory::path();
    } catch (...) {
        const Failure failure = Failure::of(std::current_exception());
        logger().error(QStringLiteral("importTavlo2Archive error"), failure);
        report(Tavlo2ImportPhase::Error, failure);
        co_return;
    }
    const Tavlo2Import import(*m_activity, imagesFolder, temporaryFolder);
    co_await import.importTavlo2Archive(std::move(path), *m_accounts, report);
}

} // namespace tavlo
