#pragma once

#include "common/HostChannel.h"
#include "shell/startup/AppServices.h"

#include <QTemporaryDir>

#include <optional>

namespace tavlo {

// The application's services with their settings, data and caches in a
// folder of the test's own, for tests that draw QML through the engine
// set-up of the application.
struct PrivateServices {
    PrivateServices()
    {
        for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
            qputenv(variable, home.path().toUtf8());
        services.emplace(messenger);
    }

    QTemporaryDir home;
    HostMessenger messenger;
    std::optional<AppServices> services;
};

} // namespace tavlo
