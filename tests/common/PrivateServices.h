#pragma once

#include "common/HostChannel.h"
#include "data/store/KeyringLock.h"
#include "data/store/SecureStore.h"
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
        useHome();
        services.emplace(messenger);
    }

    // With a secret store other than the session's keyring.
    explicit PrivateServices(AppServices::Secrets secrets)
    {
        useHome();
        services.emplace(messenger, std::move(secrets));
    }

    void useHome()
    {
        for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
            qputenv(variable, home.path().toUtf8());
    }

    QTemporaryDir home;
    HostMessenger messenger;
    std::optional<AppServices> services;
};

} // namespace tavlo
