#pragma once

#include "shell/startup/StartupSteps.h"

#include <QObject>

#include <memory>

class QQuickView;

namespace tavlo {

class AppServices;
class GlassCrashGuard;
class HostMessenger;
class PageCatalog;
class TavloApp;

// The application's own start-up steps into one view. It lives as long as the
// view, which owns the services it opens.
class AppStartupSteps final : public QObject, public StartupSteps {
    Q_OBJECT

public:
    AppStartupSteps(QQuickView& view, HostMessenger& messenger);
    ~AppStartupSteps() override;

    void showSplash() override;
    void prepareDateFormatting() override;
    void chooseLanguage() override;
    void openLogger() override;
    void openServices() override;
    void guardGlass() override;
    void startRoot() override;
    void watchFirstFrame() override;

private:
    QQuickView& m_view;
    HostMessenger& m_messenger;
    AppServices* m_services = nullptr;
    std::unique_ptr<GlassCrashGuard> m_glassGuard;
    std::unique_ptr<PageCatalog> m_pages;
    // Before the services close: it holds their holders' last state.
    std::unique_ptr<TavloApp> m_app;
};

} // namespace tavlo
