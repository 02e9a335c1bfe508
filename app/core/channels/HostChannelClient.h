#pragma once

#include "common/HostChannel.h"

#include <QCoroTask>
#include <QStringList>

#include <functional>
#include <optional>

namespace tavlo {

// The application's end of the host channels: files and links opened with the
// application, the settings menu command, background tasks and the host's
// image converter. A channel the host does not answer never fails a caller:
// the queries log a warning and give their empty result.
class HostChannelClient {
public:
    explicit HostChannelClient(HostMessenger& messenger);

    // Links opened with the application before it asked, emptied by asking.
    QCoro::Task<QStringList> drainInitialOpenLinks();
    // Links opened later, pushed by the host.
    void setOpenLinksHandler(std::function<void(const QStringList&)> handler);

    // Files opened with the application before it asked, emptied by asking.
    QCoro::Task<QStringList> drainInitialOpenFiles();
    // Files opened later, pushed by the host.
    void setOpenFilesHandler(std::function<void(const QStringList&)> handler);

    // The application menu's settings command.
    void setMenuCommandHandler(std::function<void()> handler);

    // Asks the host to keep the process alive for a short task; nothing when
    // the host offers no background tasks.
    QCoro::Task<std::optional<int>> beginBackgroundTask();
    QCoro::Task<> endBackgroundTask(std::optional<int> taskId);

    // Has the host convert any image file it can read into an upright PNG.
    // False when the host could not; throws when nobody answers the channel.
    QCoro::Task<bool> convertToImage(QString inputPath, QString outputPath);

private:
    HostChannel m_menu;
    HostChannel m_openFiles;
    HostChannel m_openLinks;
    HostChannel m_lifecycle;
    HostChannel m_rawConverter;
};

} // namespace tavlo
