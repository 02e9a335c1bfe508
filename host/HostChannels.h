#pragma once

#include "BackgroundTasks.h"
#include "WidgetCenter.h"

#include "common/HostChannel.h"

#include <QDBusConnection>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace tavlo {

// The host's ends of the six channels to the application library, alive for
// the life of the process. Files and links opened before the application asks
// for them wait in a queue and are handed over in one answer; later ones are
// pushed at once. Background tasks hold sleep inhibitors of the logind on
// sleepBus.
class HostChannels : public QObject {
    Q_OBJECT
public:
    // presentWindow brings the main window to the front (shown when hidden).
    HostChannels(HostMessenger& messenger, std::function<void()> presentWindow,
        QDBusConnection sleepBus = QDBusConnection::systemBus(), QObject* parent = nullptr);
    ~HostChannels() override;

    // Shows the window and asks the application to open its settings.
    void presentSettings();
    // Shows the window and hands the application its compose link, as a link
    // opened with Tavlo: the router opens the compose card.
    void presentCompose();
    void deliverOpenFiles(const QStringList& paths);
    void deliverOpenLinks(const QStringList& links);

private:
    QCoro::Task<ChannelReply> handleOpenFilesCall(QString method, QVariant arguments);
    QCoro::Task<ChannelReply> handleOpenLinksCall(QString method, QVariant arguments);
    QCoro::Task<ChannelReply> handleHomeWidgetCall(QString method, QVariant arguments);
    QCoro::Task<ChannelReply> handleLifecycleCall(QString method, QVariant arguments);
    static QCoro::Task<ChannelReply> handleRawConverterCall(QString method, QVariant arguments);

    HostChannel& addChannel(const char* name);
    static void deliver(const QStringList& items, QStringList& pending, bool ready, HostChannel& channel,
        const char* pushMethod);
    static QStringList takePending(QStringList& pending, bool& ready);

    HostMessenger& m_messenger;
    std::function<void()> m_presentWindow;
    BackgroundTasks m_backgroundTasks;
    WidgetCenter m_widgetCenter;
    // Every channel, in creation order, kept for the life of the process.
    std::vector<std::unique_ptr<HostChannel>> m_channels;
    HostChannel* m_menuChannel = nullptr;
    HostChannel* m_openFilesChannel = nullptr;
    HostChannel* m_openLinksChannel = nullptr;

    QStringList m_pendingOpenFiles;
    QStringList m_pendingOpenLinks;
    bool m_openFilesReady = false;
    bool m_openLinksReady = false;
};

} // namespace tavlo
