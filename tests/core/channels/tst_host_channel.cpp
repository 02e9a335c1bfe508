/*
 * Checks that a call on a HostChannel reaches only the handler on the other side of the shared
 * HostMessenger, where both channels use the same name and opposite sides. The tests cover when
 * delivery happens. Replies and sent methods arrive on a later turn of the event loop. A call with
 * no handler on the far side fails before invokeMethod returns.
 */
#include "common/HostChannel.h"
#include "tests/common/AwaitTask.h"

#include <QCoroTask>
#include <QTest>

using namespace tavlo;

namespace {

} // namespace

class TestHostChannel : public QObject {
    Q_OBJECT
private slots:
    void callReachesOtherEndAsynchronously()
    {
        HostMessenger messenger;
        HostChannel host(&messenger, "me.orvane.flutter_tavlo/test", HostMessenger::Side::Host);
        HostChannel app(&messenger, "me.orvane.flutter_tavlo/test", HostMessenger::Side::Application);
        bool ranInline = false;
        // calling stays true only while invokeMethod is on the stack, so ranInline records whether
        // the handler ran inside that call rather than later.
        bool calling = true;
        host.setMethodCallHandler([&](QString method, QVariant args) -> QCoro::Task<ChannelReply> {
            ranInline = calling;
            if (method == "echo")
                co_return ChannelReply::of(args);
            co_return ChannelReply::notImplemented();
        });

        auto task = app.invokeMethod("echo", QStringList {"a", "b"});
        // Cleared right after invokeMethod returns, so a handler that runs from here on leaves
        // ranInline false.
        calling = false;
        const ChannelReply reply = awaitTask(std::move(task));
        QVERIFY(!ranInline);
        QVERIFY(reply.isValue());
        QCOMPARE(reply.value.toStringList(), (QStringList {"a", "b"}));

        // A method name the handler does not recognise falls to its notImplemented branch, and
        // that reply kind reaches the caller unchanged.
        const ChannelReply unknown = awaitTask(app.invokeMethod("configuredSources"));
        QCOMPARE(unknown.kind, ChannelReply::Kind::NotImplemented);
    }

    void channelWithoutHandlerFailsAtOnce()
    {
        HostMessenger messenger;
        HostChannel app(&messenger, "me.orvane.flutter_tavlo/lifecycle", HostMessenger::Side::Application);
        // A handler on the same end does not answer calls from that end.
        app.setMethodCallHandler(
            [](QString, QVariant) -> QCoro::Task<ChannelReply> { co_return ChannelReply::nothing(); });
        // No Host-side channel exists for this name, so nothing can answer the call.
        auto task = app.invokeMethod("resumed");
        // The task is already finished when invokeMethod returns, with no event processing needed.
        QVERIFY(task.isReady());
        QCOMPARE(awaitTask(std::move(task)).kind, ChannelReply::Kind::MissingHandler);
    }

    void sentMethodIsDeliveredLater()
    {
        HostMessenger messenger;
        HostChannel host(&messenger, "me.orvane.flutter_tavlo/menu", HostMessenger::Side::Host);
        HostChannel app(&messenger, "me.orvane.flutter_tavlo/menu", HostMessenger::Side::Application);
        QStringList received;
        app.setMethodCallHandler([&](QString method, QVariant) -> QCoro::Task<ChannelReply> {
            received << method;
            co_return ChannelReply::nothing();
        });
        host.sendMethod("showSettings");
        // sendMethod does not run the handler inline; QTRY_COMPARE processes events until the
        // handler has recorded the method.
        QVERIFY(received.isEmpty());
        QTRY_COMPARE(received, QStringList {"showSettings"});
    }
};

QTEST_GUILESS_MAIN(TestHostChannel)
#include "tst_host_channel.moc"
