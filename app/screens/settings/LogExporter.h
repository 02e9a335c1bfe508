#pragma once

#include "shell/ui/dialogs/SnackBarContentType.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tavlo {

// Saves the application's log ("latest.log") into Downloads for a report.
// The log holds only what the logger let through, so no token or key is in
// it.
class LogExporter : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit LogExporter(QObject* parent = nullptr);

    // Shows "Saved to Downloads" or "Save failed".
    Q_INVOKABLE void exportLog();
    // The saved copy's path; empty when it was not saved.
    QCoro::Task<QString> exportNow();

signals:
    void snackBarShown(const QString& title, tavlo::SnackBarContentType::Type contentType);
};

} // namespace tavlo
