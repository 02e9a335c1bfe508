/*
 * Copies the logger's file into Downloads and reports the outcome as a snackbar. exportLog()
 * starts exportNow() detached and turns a thrown failure into a log line and a failure snackbar,
 * while exportNow() hands the saved path to callers that await it.
 */
#include "screens/settings/LogExporter.h"

#include "core/errors/Detach.h"
#include "core/l10n/AppTexts.h"
#include "core/log/Logger.h"
#include "core/util/MediaFiles.h"

#include <QPointer>

namespace tavlo {

LogExporter::LogExporter(QObject* parent)
    : QObject(parent)
{
}

void LogExporter::exportLog()
{
    detach(exportNow(), this, [this](const Failure& failure) {
        logger().error(QStringLiteral("saveToDownloads error"), failure);
        emit snackBarShown(AppTexts::commonSaveFailed(), SnackBarContentType::Error);
    });
}

QCoro::Task<QString> LogExporter::exportNow()
{
    // The save suspends; the guard tells whether the exporter was destroyed meanwhile, in which
    // case no signal is emitted.
    const QPointer<LogExporter> alive(this);
    // What is still buffered belongs in the report.
    logger().flush();
    const QString path = logger().filePath();
    // Starts as a failure, so a log that is not open is reported like a failed save.
    SaveResult saved {false, QStringLiteral("the log file is not open"), {}};
    if (path.isEmpty())
        logger().error(QStringLiteral("saveToDownloads error: ") + saved.error);
    else
        saved = co_await MediaFiles::saveMediaFile(path);
    if (!alive)
        co_return saved.path;
    // A failure to save was logged where it happened.
    if (saved.success)
        emit snackBarShown(AppTexts::commonSavedToDownloads(), SnackBarContentType::Success);
    else
        emit snackBarShown(AppTexts::commonSaveFailed(), SnackBarContentType::Error);
    // A failed save returns an empty path even if the result carried one.
    co_return saved.success ? saved.path : QString();
}

} // namespace tavlo
