/*
 * Turns the attempt record into compact JSON and back; anything negative or unreadable decodes as
 * zero failures and no wait.
 */
#include "data/store/PasscodeAttempts.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace tavlo {

QByteArray PasscodeAttempts::toJson() const
{
    const QJsonObject object {
        {QStringLiteral("failures"), failures}, {QStringLiteral("waitUntil"), QString::number(waitUntil)}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

PasscodeAttempts PasscodeAttempts::fromJson(const QByteArray& json)
{
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    bool numeric = false;
    const qint64 waitUntil = object.value(QLatin1String("waitUntil")).toString().toLongLong(&numeric);
    const int failures = object.value(QLatin1String("failures")).toInt();
    if (failures < 0 || !numeric || waitUntil < 0)
        return {};
    return {failures, waitUntil};
}

} // namespace tavlo
