/*
 * Tests HostChannelClient against host-side HostChannel endpoints that share one HostMessenger
 * with it. Each test builds a messenger and the client, plus a Host-side channel where one is
 * needed, whose method-call handler is a coroutine that answers with a ChannelReply. The client's
 * calls are awaited synchronously through awaitTask. Pushes from the host go out through
 * sendMethod and reach handlers that the client registered beforehand. With no host channel
 * present, the client's calls are expected to give empty results and log warnings, which
 * loggedWarning looks for among the logger's recent events.
 */
#include "common/HostChannelNames.h"
#include "core/channels/HostChannelClient.h"
#include "core/log/Logger.h"
#include "tests/common/AwaitTask.h"

#include <QCoroTask>
#include <QTest>

using namespace tavlo;

namespace {

// Searches all recent events, not only the newest, for a warning whose lines, joined by newlines,
// contain the text.
bool loggedWarning(const QString& text)
{
    const auto events = logger().recentEvents();
    return std::any_of(events.cbegin(), events.cend(), [&text](const OutputEvent& event) {
        return event.level == LogLevel::Warning && event.lines.join('\n').contains(text);
    });
}

} // namespace

class TestHostChannelClient : public QObject {
    Q_OBJECT
private slots:
    void drainsWhatTheHostQueued()
    {
        HostMessenger messenger;
        HostChannelClient client(messenger);
        HostChannel links(&messenger, channels::kOpenLinks, HostMessenger::Side::Host);
        // The handler empties this list as it answers, so the host hands out the queued links only
        // once.
        QStringList queued {"fluttertavlo://x-callback-url/compose", "https://fanfou.com/statuses/1"};
        links.setMethodCallHandler([&queued](QString method, QVariant) -> QCoro::Task<ChannelReply> {
            if (method != channels::openLinks::kGetInitialLinks)
                co_return ChannelReply::notImplemented();
            co_return ChannelReply::of(std::exchange(queued, {}));
        });
        QCOMPARE(awaitTask(client.drainInitialOpenLinks()),
            (QStringList {"fluttertavlo://x-callback-url/compose", "https://fanfou.com/statuses/1"}));
        // The second drain finds the queue already emptied by std::exchange and gets an empty
        // list.
        QCOMPARE(awaitTask(client.drainInitialOpenLinks()), QStringList());
    }

    void missingHostGivesEmptyResultsWithWarnings()
    {
        HostMessenger messenger;
        HostChannelClient client(messenger);
        QCOMPARE(awaitTask(client.drainInitialOpenFiles()), QStringList());
        QVERIFY(loggedWarning("drainInitialOpenFiles unavailable"));
        // With no host listening, beginBackgroundTask gives no task id.
        QCOMPARE(awaitTask(client.beginBackgroundTask()), std::nullopt);
        QVERIFY(loggedWarning("beginBackgroundTask unavailable"));
        // Ending with no id must log no error, while ending id 3 with no host listening does log
        // one.
        awaitTask(client.endBackgroundTask(std::nullopt));
        QVERIFY(!loggedWarning("endBackgroundTask error"));
        awaitTask(client.endBackgroundTask(3));
        QVERIFY(loggedWarning("endBackgroundTask error"));
    }

    void backgroundTaskIdsTravel()
    {
        HostMessenger messenger;
        HostChannelClient client(messenger);
        HostChannel lifecycle(&messenger, channels::kLifecycle, HostMessenger::Side::Host);
        QVariantList ended;
        lifecycle.setMethodCallHandler(
            [&ended](QString method, QVariant arguments) -> QCoro::Task<ChannelReply> {
                // Begin answers 42; any other method is treated as the end call, and its arguments
                // are recorded.
                if (method == channels::lifecycle::kBeginBackgroundTask)
                    co_return ChannelReply::of(42);
                ended << arguments;
                co_return ChannelReply::nothing();
            });
        const auto task = awaitTask(client.beginBackgroundTask());
        QCOMPARE(task, std::optional<int>(42));
        awaitTask(client.endBackgroundTask(task));
        // The id goes back as the single argument value of the end call.
        QCOMPARE(ended, QVariantList {42});
    }

    void pushedFilesLinksAndMenuReachTheHandlers()
    {
        HostMessenger messenger;
        HostChannelClient client(messenger);
        QStringList files;
        QStringList links;
        int settings = 0;
        // All three handlers are set before the host sends anything, so no push arrives without a
        // receiver.
        client.setOpenFilesHandler([&files](const QStringList& paths) { files << paths; });
        client.setOpenLinksHandler([&links](const QStringList& urls) { links << urls; });
        client.setMenuCommandHandler([&settings] { ++settings; });

        HostChannel hostFiles(&messenger, channels::kOpenFiles, HostMessenger::Side::Host);
        HostChannel hostLinks(&messenger, channels::kOpenLinks, HostMessenger::Side::Host);
        HostChannel hostMenu(&messenger, channels::kMenu, HostMessenger::Side::Host);
        hostFiles.sendMethod(channels::openFiles::kOnOpenFiles, QStringList {"/home/u/a.jpg"});
        // A payload that is not a list is ignored, so files ends up holding only the one path.
        hostFiles.sendMethod(channels::openFiles::kOnOpenFiles, QString("not a list"));
        // Links sent as a QVariantList still reach the handler as strings.
        hostLinks.sendMethod(channels::openLinks::kOnOpenLinks, QVariantList {"https://fanfou.com/~x"});
        hostMenu.sendMethod(channels::menu::kShowSettings);
        // QTRY_COMPARE runs the event loop until the menu push, which was sent last, has been
        // handled; the files and links checks come after it.
        QTRY_COMPARE(settings, 1);
        QCOMPARE(files, QStringList {"/home/u/a.jpg"});
        QCOMPARE(links, QStringList {"https://fanfou.com/~x"});
        // A method unknown to the client's menu side is answered as NotImplemented.
        QCOMPARE(awaitTask(hostMenu.invokeMethod("unknown")).kind, ChannelReply::Kind::NotImplemented);
    }

    void convertToImageSendsBothPaths()
    {
        HostMessenger messenger;
        HostChannelClient client(messenger);
        HostChannel converter(&messenger, channels::kRawConverter, HostMessenger::Side::Host);
        QVariantMap received;
        converter.setMethodCallHandler([&received](QString, QVariant arguments) -> QCoro::Task<ChannelReply> {
            received = arguments.toMap();
            co_return ChannelReply::of(true);
        });
        QVERIFY(awaitTask(client.convertToImage("/in/a.cr3", "/tmp/out.png")));
        // Both paths travel as one map under inputPath and outputPath, and the host's true reply
        // becomes the result.
        QCOMPARE(received, (QVariantMap {{"inputPath", "/in/a.cr3"}, {"outputPath", "/tmp/out.png"}}));
    }
};

QTEST_GUILESS_MAIN(TestHostChannelClient)
#include "tst_host_channel_client.moc"
