#pragma once

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

namespace tavlo {

// What a channel call came back with. A handler answers with a value (which
// may be null), or with NotImplemented for a method it does not know.
// MissingHandler means nobody listens on the other end of the channel.
struct ChannelReply {
    enum class Kind { Value, NotImplemented, MissingHandler };
    Kind kind = Kind::Value;
    QVariant value;

    static ChannelReply of(QVariant value) { return {Kind::Value, std::move(value)}; }
    static ChannelReply nothing() { return {Kind::Value, {}}; }
    static ChannelReply notImplemented() { return {Kind::NotImplemented, {}}; }
    static ChannelReply missingHandler() { return {Kind::MissingHandler, {}}; }

    bool isValue() const { return kind == Kind::Value; }
};

using ChannelHandler = std::function<QCoro::Task<ChannelReply>(QString method, QVariant arguments)>;

// The in-process registry of named method channels between the host and the
// application library. Each channel has two ends; a call from one end runs the
// handler of the other end asynchronously on the event loop. Never exposed
// outside the process.
class HostMessenger : public QObject {
    Q_OBJECT
public:
    enum class Side { Host, Application };

    explicit HostMessenger(QObject* parent = nullptr);

    void setHandler(const QString& channel, Side side, ChannelHandler handler);
    ChannelHandler handler(const QString& channel, Side side) const;

private:
    QHash<QString, ChannelHandler> m_hostHandlers;
    QHash<QString, ChannelHandler> m_appHandlers;
};

// One end of a named channel.
class HostChannel {
public:
    HostChannel(HostMessenger* messenger, QString name, HostMessenger::Side side);

    const QString& name() const { return m_name; }

    // Handles the calls made from the other end. An empty handler removes it.
    void setMethodCallHandler(ChannelHandler handler);

    // Calls the other end's handler on a later turn of the event loop. A channel
    // without a handler on the other end answers MissingHandler at once.
    QCoro::Task<ChannelReply> invokeMethod(QString method, QVariant arguments = {});

    // Sends a call whose answer nobody waits for.
    void sendMethod(const QString& method, const QVariant& arguments = {});

private:
    HostMessenger* m_messenger;
    QString m_name;
    HostMessenger::Side m_side;
};

} // namespace tavlo
