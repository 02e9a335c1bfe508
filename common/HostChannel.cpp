/*
 * HostMessenger keeps two handler tables per channel name, one for each side, and a HostChannel
 * end always calls the handler registered by the opposite side. invokeMethod looks the handler up
 * once, yields one turn of the event loop, then awaits the handler's reply. sendMethod schedules
 * the same call on a zero-delay timer and discards the reply.
 */
#include "common/HostChannel.h"

#include <QCoroTimer>
#include <QPointer>
#include <QTimer>

#include <chrono>

namespace tavlo {

HostMessenger::HostMessenger(QObject* parent)
    : QObject(parent)
{
}

void HostMessenger::setHandler(const QString& channel, Side side, ChannelHandler handler)
{
    // Host and application handlers live in separate tables, so both ends of one channel register
    // under the same name without clashing.
    auto& table = side == Side::Host ? m_hostHandlers : m_appHandlers;
    if (handler)
        table[channel] = std::move(handler);
    else
        table.remove(channel);
}

ChannelHandler HostMessenger::handler(const QString& channel, Side side) const
{
    const auto& table = side == Side::Host ? m_hostHandlers : m_appHandlers;
    // An unknown channel yields an empty handler, which both callers test before calling.
    return table.value(channel);
}

HostChannel::HostChannel(HostMessenger* messenger, QString name, HostMessenger::Side side)
    : m_messenger(messenger)
    , m_name(std::move(name))
    , m_side(side)
{
}

void HostChannel::setMethodCallHandler(ChannelHandler handler)
{
    m_messenger->setHandler(m_name, m_side, std::move(handler));
}

static HostMessenger::Side otherSide(HostMessenger::Side side)
{
    return side == HostMessenger::Side::Host ? HostMessenger::Side::Application : HostMessenger::Side::Host;
}

QCoro::Task<ChannelReply> HostChannel::invokeMethod(QString method, QVariant arguments)
{
    // Copy the handler now: the other end may replace it while we wait.
    ChannelHandler handler = m_messenger->handler(m_name, otherSide(m_side));
    if (!handler)
        co_return ChannelReply::missingHandler();
    // Channel calls never run inside the caller's stack frame.
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    co_return co_await handler(std::move(method), std::move(arguments));
}

void HostChannel::sendMethod(const QString& method, const QVariant& arguments)
{
    ChannelHandler handler = m_messenger->handler(m_name, otherSide(m_side));
    if (!handler)
        return;
    // The messenger is the timer's context object, so the call is dropped if the messenger is
    // destroyed first; the lambda holds its own copies of handler, method and arguments.
    QTimer::singleShot(0, m_messenger, [handler, method, arguments]() {
        // The task runs to completion on its own; its answer is not wanted.
        [](ChannelHandler h, QString m, QVariant a) -> QCoro::Task<> {
            co_await h(std::move(m), std::move(a));
        }(handler, method, arguments);
    });
}

} // namespace tavlo
