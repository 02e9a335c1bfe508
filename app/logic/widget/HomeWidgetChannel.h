#pragma once

#include "common/HostChannel.h"
#include "common/WidgetSource.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

namespace tavlo {

// The application's end of the host's widget channel. A host that does not
// answer never fails a caller: each call logs and gives its empty result,
// except refreshFinished, whose caller logs.
class HomeWidgetChannel {
public:
    explicit HomeWidgetChannel(HostMessenger& messenger);

    // The shared container's path; none when the host has none.
    QCoro::Task<std::optional<QString>> sharedContainerPath();
    // Asks the host to reload every widget.
    QCoro::Task<> reloadWidgets();
    // The sources the widgets show, each valid one once, in the host's order;
    // none when the host did not answer with a list, which is not the same
    // as no sources.
    QCoro::Task<std::optional<QList<WidgetSource>>> configuredSources();
    // Tells the host a fetch without a UI ended. Throws std::runtime_error
    // when the host did not take it.
    QCoro::Task<> refreshFinished();

private:
    // The answer's value. Throws std::runtime_error when nobody answered.
    // The name stays a C string: g++ 12 destroys a temporary QString inside
    // a co_await expression twice.
    QCoro::Task<QVariant> call(const char* methodName);

    HostChannel m_channel;
};

} // namespace tavlo
