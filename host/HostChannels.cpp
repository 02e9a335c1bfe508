/*
 * Owns the host ends of the channels to the application and answers their method calls. Opened
 * files and links go through deliver: they are queued until the application's first get-initial
 * call takes them through takePending and marks that channel ready, then pushed at once. Home
 * widget calls read the widget instances and catalog. Lifecycle calls open and close
 * sleep-inhibiting background tasks. Raw conversion runs on a worker thread.
 */
#include "HostChannels.h"

#include "ImageConverterLibrary.h"

#include "common/ComposeIntent.h"
#include "common/ContainerPath.h"
#include "common/FeedSelection.h"
#include "common/HostChannelNames.h"
#include "common/WidgetCatalogFile.h"
#include "common/WidgetInstances.h"

#include <QCoroFuture>
#include <QtConcurrent>

namespace tavlo {

HostChannels::HostChannels(
    HostMessenger& messenger, std::function<void()> presentWindow, QDBusConnection sleepBus, QObject* parent)
    : QObject(parent)
    , m_messenger(messenger)
    , m_presentWindow(std::move(presentWindow))
    , m_backgroundTasks(std::move(sleepBus))
{
    // The three pointers point into m_channels, whose unique_ptrs keep each channel at one address
    // while the vector grows.
    m_menuChannel = &addChannel(channels::kMenu);
    m_openFilesChannel = &addChannel(channels::kOpenFiles);
    m_openLinksChannel = &addChannel(channels::kOpenLinks);
    HostChannel& homeWidget = addChannel(channels::kHomeWidget);
    HostChannel& rawConverter = addChannel(channels::kRawConverter);
    HostChannel& lifecycle = addChannel(channels::kLifecycle);

    m_openFilesChannel->setMethodCallHandler([this](QString method, QVariant arguments) {
        return handleOpenFilesCall(std::move(method), std::move(arguments));
    });
    m_openLinksChannel->setMethodCallHandler([this](QString method, QVariant arguments) {
        return handleOpenLinksCall(std::move(method), std::move(arguments));
    });
    homeWidget.setMethodCallHandler([this](QString method, QVariant arguments) {
        return handleHomeWidgetCall(std::move(method), std::move(arguments));
    });
    // The converter handler uses no member state, so a static function is passed instead of a
    // lambda capturing this.
    rawConverter.setMethodCallHandler(&HostChannels::handleRawConverterCall);
    lifecycle.setMethodCallHandler([this](QString method, QVariant arguments) {
        return handleLifecycleCall(std::move(method), std::move(arguments));
    });
}

HostChannels::~HostChannels()
{
    // The messenger may outlive us; no call may reach a handler that points here.
    for (const auto& channel : m_channels)
        channel->setMethodCallHandler({});
}

HostChannel& HostChannels::addChannel(const char* name)
{
    m_channels.push_back(
        std::make_unique<HostChannel>(&m_messenger, QString::fromLatin1(name), HostMessenger::Side::Host));
    return *m_channels.back();
}

void HostChannels::presentSettings()
{
    if (m_presentWindow)
        m_presentWindow();
    m_menuChannel->sendMethod(channels::menu::kShowSettings);
}

void HostChannels::presentCompose()
{
    if (m_presentWindow)
        m_presentWindow();
    // The callback sends the URL from perform through deliverOpenLinks. Before the application's
    // first request, that URL waits in the queue like any opened link.
    ComposeIntent {.target = ComposeTarget::NewPost}.perform(
        [this](const QUrl& url) { deliverOpenLinks({url.toString(QUrl::FullyEncoded)}); });
}

void HostChannels::deliverOpenFiles(const QStringList& paths)
{
    deliver(
        paths, m_pendingOpenFiles, m_openFilesReady, *m_openFilesChannel, channels::openFiles::kOnOpenFiles);
}

void HostChannels::deliverOpenLinks(const QStringList& links)
{
    deliver(
        links, m_pendingOpenLinks, m_openLinksReady, *m_openLinksChannel, channels::openLinks::kOnOpenLinks);
}

void HostChannels::deliver(
    const QStringList& items, QStringList& pending, bool ready, HostChannel& channel, const char* pushMethod)
{
    // Empty lists are dropped, so no push carries nothing. ready is passed by value because
    // deliver only reads it; takePending is what sets it.
    if (items.isEmpty())
        return;
    if (ready)
        channel.sendMethod(pushMethod, items);
    else
        pending += items;
}

QStringList HostChannels::takePending(QStringList& pending, bool& ready)
{
    // Once the application has taken the queue, later items are pushed instead of queued.
    // std::exchange returns the queue and leaves it empty, so a repeated call returns an empty
    // list.
    ready = true;
    return std::exchange(pending, {});
}

QCoro::Task<ChannelReply> HostChannels::handleOpenFilesCall(QString method, QVariant)
{
    if (method != channels::openFiles::kGetInitialFiles)
        co_return ChannelReply::notImplemented();
    co_return ChannelReply::of(takePending(m_pendingOpenFiles, m_openFilesReady));
}

QCoro::Task<ChannelReply> HostChannels::handleOpenLinksCall(QString method, QVariant)
{
    if (method != channels::openLinks::kGetInitialLinks)
        co_return ChannelReply::notImplemented();
    co_return ChannelReply::of(takePending(m_pendingOpenLinks, m_openLinksReady));
}

QCoro::Task<ChannelReply> HostChannels::handleHomeWidgetCall(QString method, QVariant)
{
    if (method == channels::homeWidget::kSharedContainerPath) {
        // An empty path is answered with nothing rather than with an empty string.
        const QString path = ensureContainerPath();
        co_return path.isEmpty() ? ChannelReply::nothing() : ChannelReply::of(path);
    }
    if (method == channels::homeWidget::kReloadWidgets) {
        m_widgetCenter.reloadAllTimelines();
        co_return ChannelReply::nothing();
    }
    if (method == channels::homeWidget::kConfiguredSources) {
        // The sources of the widgets placed now, so Tavlo keeps their feeds.
        QVariantList sources;
        // Each source becomes a plain map of account id, kind as text, and value, which the
        // channel can carry.
        for (const WidgetSource& source :
            configuredSources(widgetInstances::read(widgetInstances::defaultPath()), loadCatalog())) {
            sources.append(QVariantMap {{QStringLiteral("accountId"), source.accountId},
                {QStringLiteral("kind"), widgetSourceKindText(source.kind)},
                {QStringLiteral("value"), source.value}});
        }
        co_return ChannelReply::of(sources);
    }
    // Acknowledged with nothing; the host does no further work here.
    if (method == channels::homeWidget::kRefreshFinished)
        co_return ChannelReply::nothing();
    co_return ChannelReply::notImplemented();
}

QCoro::Task<ChannelReply> HostChannels::handleLifecycleCall(QString method, QVariant arguments)
{
    if (method == channels::lifecycle::kBeginBackgroundTask) {
        // The reply waits for the inhibitor call, up to the BackgroundTasks timeout. The id is 0
        // only if that object was gone when the call returned.
        const int taskId = co_await m_backgroundTasks.begin();
        co_return ChannelReply::of(taskId);
    }
    if (method == channels::lifecycle::kEndBackgroundTask) {
        // Only an int argument ends a task; any other type, or an id that is not open, is ignored
        // and still answered with nothing.
        if (arguments.metaType() == QMetaType::fromType<int>())
            m_backgroundTasks.end(arguments.toInt());
        co_return ChannelReply::nothing();
    }
    co_return ChannelReply::notImplemented();
}

QCoro::Task<ChannelReply> HostChannels::handleRawConverterCall(QString method, QVariant arguments)
{
    if (method != channels::rawConverter::kConvertToImage)
        co_return ChannelReply::notImplemented();
    // Malformed arguments answer false, just like a failed conversion. For example, a map whose
    // input path is a number fails here before any decoder loads.
    if (arguments.metaType() != QMetaType::fromType<QVariantMap>())
        co_return ChannelReply::of(false);
    const QVariantMap map = arguments.toMap();
    const QVariant input = map.value(channels::rawConverter::kInputPath);
    const QVariant output = map.value(channels::rawConverter::kOutputPath);
    if (input.metaType() != QMetaType::fromType<QString>()
        || output.metaType() != QMetaType::fromType<QString>())
        co_return ChannelReply::of(false);
    // Decoding a large photo takes long; the answer comes back on this thread.
    // The decoders can still throw (out of memory): that is failed work too.
    bool written = false;
    try {
        written = co_await QtConcurrent::run(
            &ImageConverterLibrary::convertToPNG, input.toString(), output.toString());
    } catch (...) {
        written = false;
    }
    co_return ChannelReply::of(written);
}

} // namespace tavlo
