/*
 * Holds one logind sleep inhibitor per open background task. begin awaits an Inhibit call over the
 * stored bus and files the returned descriptor under a fresh id; end erases that entry. A failure
 * at any step still opens a task, holding an invalid descriptor.
 */
#include "BackgroundTasks.h"

#include "common/TavloNames.h"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QPointer>
#include <qcorodbuspendingcall.h>

namespace tavlo {

namespace {

const QString kLogindService = QStringLiteral("org.freedesktop.login1");
const QString kLogindPath = QStringLiteral("/org/freedesktop/login1");
const QString kLogindManager = QStringLiteral("org.freedesktop.login1.Manager");

} // namespace

BackgroundTasks::BackgroundTasks(QDBusConnection bus, QObject* parent)
    : QObject(parent)
    , m_bus(std::move(bus))
{
}

BackgroundTasks::~BackgroundTasks() = default;

QCoro::Task<int> BackgroundTasks::begin()
{
    // The object can be destroyed while the Inhibit call is awaited. The QPointer detects this on
    // resume, and 0 is returned without touching members. Ids count up from 1, so 0 is never a
    // handed-out id.
    const QPointer<BackgroundTasks> alive(this);
    QDBusUnixFileDescriptor inhibitor = co_await takeInhibitor();
    if (!alive)
        co_return 0;
    const int taskId = ++m_lastId;
    m_tasks.emplace(taskId, std::move(inhibitor));
    co_return taskId;
}

bool BackgroundTasks::end(int taskId)
{
    // Dropping the last copy of the descriptor closes it, which releases the lock.
    return m_tasks.erase(taskId) > 0;
}

QCoro::Task<QDBusUnixFileDescriptor> BackgroundTasks::takeInhibitor()
{
    if (!m_bus.isConnected())
        co_return QDBusUnixFileDescriptor();
    QDBusMessage inhibit = QDBusMessage::createMethodCall(
        kLogindService, kLogindPath, kLogindManager, QStringLiteral("Inhibit"));
    inhibit << QStringLiteral("sleep") << QString::fromLatin1(names::kApplication)
            << QStringLiteral("Sending a status") << QStringLiteral("block");
    // The timeout bounds how long begin waits when no logind answers; a timed-out call comes back
    // as an error, and the task holds nothing.
    const QDBusPendingCall call = m_bus.asyncCall(inhibit, int(kInhibitTimeout.count()));
    const QDBusMessage reply = co_await call;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1) {
        qWarning("No sleep inhibitor for a background task: %s", qPrintable(reply.errorName()));
        co_return QDBusUnixFileDescriptor();
    }
    co_return qvariant_cast<QDBusUnixFileDescriptor>(reply.arguments().constFirst());
}

} // namespace tavlo
