/*
 * Wraps five host channels, opened on the application side of one messenger, and turns their
 * replies into plain results. Every query goes through call, which turns a missing handler or an
 * unimplemented method into a std::runtime_error. drainList, beginBackgroundTask and
 * endBackgroundTask catch any failure and log a warning, so their callers get an empty list, no id
 * or nothing. convertToImage does not catch, so the failure reaches its caller. Each handler set
 * here answers one method name only and replies notImplemented to any other.
 */
#include "core/channels/HostChannelClient.h"

#include "common/HostChannelNames.h"
#include "core/log/Logger.h"

#include <stdexcept>

namespace tavlo {

namespace {

// The value of a call, or a failure naming the channel and method when the
// other end did not answer it.
QCoro::Task<QVariant> call(HostChannel& channel, QString method, QVariant arguments = {})
{
    // A reply of any other kind gives its value as it is, which may be a null QVariant.
    const ChannelReply reply = co_await channel.invokeMethod(method, std::move(arguments));
    if (reply.kind == ChannelReply::Kind::MissingHandler)
        throw std::runtime_error(
            QStringLiteral("no handler on %1 for %2").arg(channel.name(), method).toStdString());
    if (reply.kind == ChannelReply::Kind::NotImplemented)
        throw std::runtime_error(
            QStringLiteral("%1 not implemented on %2").arg(method, channel.name()).toStdString());
    co_return reply.value;
}

QCoro::Task<QStringList> drainList(HostChannel& channel, QString method, QString warning)
{
    try {
        // Failures of call and the throw of the type check below both land in the catch, so the
        // caller only ever gets a list.
        const QVariant answer = co_await call(channel, method);
        // A null answer means nothing was waiting, so the result is an empty list without a
        // warning.
        if (answer.isNull())
            co_return QStringList();
        // Only a string list or a variant list passes. A map or a single string is logged as the
        // wrong shape instead of being converted.
        if (answer.typeId() != QMetaType::QStringList && answer.typeId() != QMetaType::QVariantList)
            throw std::runtime_error(
                QStringLiteral("%1 answered a %2, not a list").arg(method, answer.typeName()).toStdString());
        co_return answer.toStringList();
    } catch (...) {
        logger().warning(warning, std::current_exception());
    }
    // This line is reached only after the warning, so the caller cannot tell a failure from an
    // empty queue.
    co_return QStringList();
}

// Passes the list argument of one method to the handler; other methods are
// not ours.
ChannelHandler listHandler(QString method, std::function<void(const QStringList&)> handler)
{
    return [method = std::move(method), handler = std::move(handler)](
               QString called, QVariant arguments) -> QCoro::Task<ChannelReply> {
        // Another method on this channel gets notImplemented rather than a plain answer.
        if (called != method)
            co_return ChannelReply::notImplemented();
        // An argument of any other type is dropped without calling the handler, yet the call is
        // still answered with nothing.
        if (arguments.typeId() == QMetaType::QStringList || arguments.typeId() == QMetaType::QVariantList)
            handler(arguments.toStringList());
        co_return ChannelReply::nothing();
    };
}

} // namespace

HostChannelClient::HostChannelClient(HostMessenger& messenger)
    : m_menu(&messenger, channels::kMenu, HostMessenger::Side::Application)
    , m_openFiles(&messenger, channels::kOpenFiles, HostMessenger::Side::Application)
    , m_openLinks(&messenger, channels::kOpenLinks, HostMessenger::Side::Application)
    , m_lifecycle(&messenger, channels::kLifecycle, HostMessenger::Side::Application)
    , m_rawConverter(&messenger, channels::kRawConverter, HostMessenger::Side::Application)
{
}

QCoro::Task<QStringList> HostChannelClient::drainInitialOpenLinks()
{
    return drainList(m_openLinks, channels::openLinks::kGetInitialLinks,
        QStringLiteral("drainInitialOpenLinks unavailable"));
}

void HostChannelClient::setOpenLinksHandler(std::function<void(const QStringList&)> handler)
{
    m_openLinks.setMethodCallHandler(listHandler(channels::openLinks::kOnOpenLinks, std::move(handler)));
}

QCoro::Task<QStringList> HostChannelClient::drainInitialOpenFiles()
{
    return drainList(m_openFiles, channels::openFiles::kGetInitialFiles,
        QStringLiteral("drainInitialOpenFiles unavailable"));
}

void HostChannelClient::setOpenFilesHandler(std::function<void(const QStringList&)> handler)
{
    m_openFiles.setMethodCallHandler(listHandler(channels::openFiles::kOnOpenFiles, std::move(handler)));
}

void HostChannelClient::setMenuCommandHandler(std::function<void()> handler)
{
    m_menu.setMethodCallHandler(
        [handler = std::move(handler)](QString method, QVariant) -> QCoro::Task<ChannelReply> {
            // Only the settings command reaches the handler, and its arguments are ignored.
            if (method != QLatin1String(channels::menu::kShowSettings))
                co_return ChannelReply::notImplemented();
            handler();
            co_return ChannelReply::nothing();
        });
}

QCoro::Task<std::optional<int>> HostChannelClient::beginBackgroundTask()
{
    try {
        const QVariant answer = co_await call(m_lifecycle, channels::lifecycle::kBeginBackgroundTask);
        bool isNumber = false;
        // toInt succeeds for any number-like answer, a numeric string included. A null or
        // non-numeric answer leaves isNumber false and gives nullopt without a warning.
        const int taskId = answer.toInt(&isNumber);
        if (isNumber)
            co_return taskId;
    } catch (...) {
        logger().warning(QStringLiteral("beginBackgroundTask unavailable"), std::current_exception());
    }
    co_return std::nullopt;
}

QCoro::Task<> HostChannelClient::endBackgroundTask(std::optional<int> taskId)
{
    // No id means beginBackgroundTask got none, so there is nothing for the host to end.
    if (!taskId)
        co_return;
    try {
        // The answer is not looked at; only a failing call is logged.
        co_await call(m_lifecycle, channels::lifecycle::kEndBackgroundTask, *taskId);
    } catch (...) {
        logger().warning(QStringLiteral("endBackgroundTask error"), std::current_exception());
    }
}

QCoro::Task<bool> HostChannelClient::convertToImage(QString inputPath, QString outputPath)
{
    // The two paths travel as a map under the rawConverter key names.
    const QVariantMap arguments {
        {channels::rawConverter::kInputPath, inputPath}, {channels::rawConverter::kOutputPath, outputPath}};
    // There is no try here: a missing handler or an unimplemented method throws to the caller.
    const QVariant answer = co_await call(m_rawConverter, channels::rawConverter::kConvertToImage, arguments);
    // Any answer that does not convert to true, a null one included, reads as false.
    co_return answer.toBool();
}

} // namespace tavlo
