#pragma once

#include "logic/accounts/AccountCubit.h"
#include "logic/activity/AccountActivityCubit.h"
#include "shell/ui/FailureNotice.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace tavlo {

// Imports an archive of the previous generation that the user picked, and
// reports each phase in the words the welcome page shows.
class ArchiveImportController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavlo::AccountCubit* accounts MEMBER m_accounts NOTIFY holdersChanged)
    // Takes the drafts; without it nothing can be imported.
    Q_PROPERTY(tavlo::AccountActivityCubit* activity MEMBER m_activity NOTIFY holdersChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    explicit ArchiveImportController(QObject* parent = nullptr);
    ~ArchiveImportController() override;

    bool running() const { return m_running; }

    // Starts importing the local file; ignored while an import runs.
    Q_INVOKABLE void start(const QUrl& archive);
    QCoro::Task<> importArchive(QString path);

signals:
    void holdersChanged();
    void runningChanged();
    void progressed(const QString& text);
    // contentType: a SnackBarContentType.
    void finished(int contentType, const QString& title, const QString& description);
    // The import failed, told as the notice says.
    void failed(const tavlo::FailureNotice& notice);

private:
    void setRunning(bool running);

    QPointer<AccountCubit> m_accounts;
    QPointer<AccountActivityCubit> m_activity;
    bool m_running = false;
};

} // namespace tavlo
