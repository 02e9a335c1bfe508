/*
 * Turns the host's widget channel into typed calls. Each public method sends one request with no
 * arguments through call, which waits for the HostChannel reply and either returns its value or
 * throws std::runtime_error. sharedContainerPath, reloadWidgets and configuredSources catch those
 * throws, log them and fall back to an empty result. refreshFinished lets them reach its caller.
 */
#include "logic/widget/HomeWidgetChannel.h"

#include "common/HostChannelNames.h"
#include "core/log/Logger.h"

#include <QVariantMap>

#include <stdexcept>

namespace tavlo {

namespace {

// Gives none when accountId is not a non-empty string, when kind is not a string or names no known
// kind, or when value is empty for any kind but Browse. value goes through toString, so a missing
// value reads as empty and is accepted only for Browse.
std::optional<WidgetSource> sourceOf(const QVariant& entry)
{
    const QVariantMap map = entry.toMap();
    const QVariant accountId = map.value(QStringLiteral("accountId"));
    const QVariant kindText = map.value(QStringLiteral("kind"));
    const QVariant value = map.value(QStringLiteral("value"));
    if (accountId.typeId() != QMetaType::QString || accountId.toString().isEmpty()
        || kindText.typeId() != QMetaType::QString)
        return std::nullopt;
    const std::optional<WidgetSourceKind> kind = widgetSourceKindFromText(kindText.toString());
    if (!kind)
        return std::nullopt;
    WidgetSource source {accountId.toString(), *kind, value.toString()};
    if (source.value.isEmpty() && *kind != WidgetSourceKind::Browse)
        return std::nullopt;
    return source;
}

} // namespace

HomeWidgetChannel::HomeWidgetChannel(HostMessenger& messenger)
    : m_channel(&messenger, QLatin1String(channels::kHomeWidget), HostMessenger::Side::Application)
{
}

// A Value reply is returned as it is. NotImplemented throws at once. MissingHandler breaks out of
// the switch to the final throw, which also ends any kind the switch does not list.
QCoro::Task<QVariant> HomeWidgetChannel::call(const char* methodName)
{
    const QString method = QLatin1String(methodName);
    const QVariant noArguments;
    const ChannelReply reply = co_await m_channel.invokeMethod(method, noArguments);
    switch (reply.kind) {
    case ChannelReply::Kind::Value:
        co_return reply.value;
    case ChannelReply::Kind::NotImplemented:
        throw std::runtime_error(QStringLiteral("the host does not implement %1").arg(method).toStdString());
    case ChannelReply::Kind::MissingHandler:
        break;
    }
    throw std::runtime_error(QStringLiteral("nobody answers %1").arg(method).toStdString());
}

// A throw from call is logged as an error and turns into none, as does an answer that is not a
// string or is an empty one.
QCoro::Task<std::optional<QString>> HomeWidgetChannel::sharedContainerPath()
{
    try {
        const QVariant path = co_await call(channels::homeWidget::kSharedContainerPath);
        if (path.typeId() != QMetaType::QString || path.toString().isEmpty())
            co_return std::nullopt;
        co_return path.toString();
    } catch (...) {
        logger().error(
            QStringLiteral("HomeWidgetFeed sharedContainerPath failed: "), std::current_exception());
    }
    co_return std::nullopt;
}

QCoro::Task<> HomeWidgetChannel::reloadWidgets()
{
    try {
        co_await call(channels::homeWidget::kReloadWidgets);
    } catch (...) {
        logger().warning(QStringLiteral("HomeWidgetFeed reloadWidgets failed: "), std::current_exception());
    }
}

QCoro::Task<std::optional<QList<WidgetSource>>> HomeWidgetChannel::configuredSources()
{
    QVariant answer;
    try {
        answer = co_await call(channels::homeWidget::kConfiguredSources);
    } catch (...) {
        logger().warning(
            QStringLiteral("HomeWidgetFeed configuredSources failed: "), std::current_exception());
        co_return std::nullopt;
    }
    // typeName is null for an invalid QVariant, so the log names it "null".
    if (answer.typeId() != QMetaType::QVariantList) {
        logger().warning(
            QStringLiteral("HomeWidgetFeed configuredSources failed: the answer is a %1, not a list")
                .arg(QLatin1String(answer.typeName() ? answer.typeName() : "null")));
        co_return std::nullopt;
    }
    QList<WidgetSource> sources;
    // A bad entry is skipped without failing the list. A source equal to one already taken is
    // dropped, so each keeps its first place in the host's order.
    for (const QVariant& entry : answer.toList()) {
        const std::optional<WidgetSource> source = sourceOf(entry);
        if (source && !sources.contains(*source))
            sources.append(*source);
    }
    co_return sources;
}

// Nothing is caught here, so a host that does not take the call throws to the caller.
QCoro::Task<> HomeWidgetChannel::refreshFinished()
{
    co_await call(channels::homeWidget::kRefreshFinished);
}

} // namespace tavlo
