#pragma once

#include "shell/startup/StartupSteps.h"

#include <QObject>

#include <memory>

class QQuickView;

namespace tavlo {

class AppServices;
class AwakeGate;
class FprintdBiometricAuth;
class GlassCrashGuard;
class LockWindowLifecycle;
class PasscodeCheck;
class PasscodeEntry;
class SleepResumeAwakeSource;
class WindowReturnAwakeSource;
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
    // The announcements of AppAwakeEvent, which the lock takes over while it
    // stands between the user and the application.
    std::unique_ptr<AwakeGate> m_awake;
    std::unique_ptr<WindowReturnAwakeSource> m_windowReturn;
    std::unique_ptr<SleepResumeAwakeSource> m_sleepResume;
    std::unique_ptr<FprintdBiometricAuth> m_biometric;
    std::unique_ptr<PasscodeCheck> m_passcodeCheck;
    std::unique_ptr<PasscodeEntry> m_lock;
    std::unique_ptr<LockWindowLifecycle> m_lockLifecycle;
    // Before the services close: it holds their holders' last state.
    std::unique_ptr<TavloApp> m_app;
};

} // namespace tavlo
