#pragma once

#include "common/HostChannel.h"
#include "common/HostChannelNames.h"

#include <QVariantList>

#include <optional>

namespace tavlo {

// The host's end of the widget channel for tests: it answers the container
// path it is given (none: nothing), counts reloads and answers the
// configured sources a test sets, or the reply a test puts in their place.
class TestWidgetHost {
public:
    TestWidgetHost(HostMessenger& messenger, std::optional<QString> containerPath)
        : containerPath(std::move(containerPath))
        , m_channel(&messenger, QLatin1String(channels::kHomeWidget), HostMessenger::Side::Host)
    {
        m_channel.setMethodCallHandler(
            [this](QString method, QVariant) { return answer(std::move(method)); });
    }

    std::optional<QString> containerPath;
    QVariantList configuredSources;
    std::optional<ChannelReply> configuredSourcesReply;
    int reloads = 0;
    int refreshesFinished = 0;

private:
    QCoro::Task<ChannelReply> answer(QString method)
    {
        namespace widget = channels::homeWidget;
        if (method == QLatin1String(widget::kSharedContainerPath))
            co_return containerPath ? ChannelReply::of(*containerPath) : ChannelReply::nothing();
        if (method == QLatin1String(widget::kReloadWidgets)) {
            ++reloads;
            co_return ChannelReply::nothing();
        }
        if (method == QLatin1String(widget::kConfiguredSources))
            co_return configuredSourcesReply.value_or(ChannelReply::of(configuredSources));
        if (method == QLatin1String(widget::kRefreshFinished)) {
            ++refreshesFinished;
            co_return ChannelReply::nothing();
        }
        co_return ChannelReply::notImplemented();
    }

    HostChannel m_channel;
};

} // namespace tavlo
