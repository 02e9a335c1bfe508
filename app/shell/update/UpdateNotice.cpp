/*
 * Runs the version check as a detached coroutine, announces a found update through a signal and
 * supplies the toast's translated texts.
 */
#include "shell/update/UpdateNotice.h"

#include "core/errors/Detach.h"

namespace tavlo {

UpdateNotice::UpdateNotice(VersionChecker checker, QObject* parent)
    : QObject(parent)
    , m_checker(std::move(checker))
{
}

void UpdateNotice::check()
{
    // A failure thrown out of the check clears the busy flag, so later checks can start again.
    detach(checkNow(), this, [this](const Failure&) { m_checking = false; });
}

QCoro::Task<> UpdateNotice::checkNow()
{
    if (m_checking)
        co_return;
    m_checking = true;
    const QPointer<UpdateNotice> self(this);
    const std::optional<AvailableUpdate> update = co_await m_checker.checkForUpdate();
    // The object may be destroyed while the request is pending; then no member is touched.
    if (!self)
        co_return;
    m_checking = false;
    if (update)
        emit available(update->version, update->page);
}

QString UpdateNotice::title()
{
    return qtTrId("update-available");
}

QString UpdateNotice::description(const QString& version)
{
    return qtTrId("update-available-version").arg(version);
}

QString UpdateNotice::actionText()
{
    return qtTrId("update-action");
}

} // namespace tavlo
