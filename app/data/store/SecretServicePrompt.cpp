#include "data/store/SecretServicePrompt.h"

#include "core/errors/StoreFailure.h"
#include "data/store/SecretServiceNames.h"

#include <QCoroDBusPendingCall>
#include <QCoroSignal>
#include <QDBusConnection>

namespace tavlo {

using namespace secretservice;

SecretServicePrompt::SecretServicePrompt(QString path)
    : m_path(std::move(path))
{
}

QCoro::Task<bool> SecretServicePrompt::run()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Listening before the prompt is shown: it may complete at once.
    if (!bus.connect(QLatin1String(kBusName), m_path, QLatin1String(kPromptInterface),
            QStringLiteral("Completed"), this, SLOT(onCompleted(QDBusMessage))))
        throw StoreFailure(QStringLiteral("cannot listen to the keyring's prompt"));
    QDBusMessage prompt = QDBusMessage::createMethodCall(
        QLatin1String(kBusName), m_path, QLatin1String(kPromptInterface), QStringLiteral("Prompt"));
    // No window id: the desktop places the prompt itself.
    prompt << QString();
    // Started before the reply is awaited, so a completion right after it is caught.
    auto completion = qCoro(this, &SecretServicePrompt::finished);
    const QDBusPendingCall pending = bus.asyncCall(prompt);
    const QDBusMessage reply = co_await pending;
    if (reply.type() != QDBusMessage::ReplyMessage)
        throw StoreFailure(QStringLiteral("cannot show the keyring's prompt: %1").arg(reply.errorMessage()));
    const bool dismissed = co_await std::move(completion);
    co_return !dismissed;
}

void SecretServicePrompt::onCompleted(const QDBusMessage& message)
{
    emit finished(message.arguments().value(0).toBool());
}

} // namespace tavlo
