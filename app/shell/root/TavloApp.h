#pragma once

#include "core/util/Clock.h"
#include "shell/badge/SelectedAccountNotification.h"
#include "shell/root/AccountTree.h"
#include "shell/router/RouterSharedState.h"

#include <QDBusConnection>
#include <QObject>
#include <QPointer>
#include <QtQml/qqml.h>

#include <memory>

class QQmlEngine;

namespace tavlo {

class AccountActivityCubit;
class AccountState;
class AppIconBadgeSync;
class AppServices;
class CubitStorage;
class FilterCubit;
class PageCatalog;
class PasscodeEntry;
class RouterLinkHandler;

// The root of the application: the three process-wide holders (the
// accounts, the account activity, the filters), the application icon's badge
// of the selected account, and the tree of the current account state. The
// tree is built once the accounts are read, and again under a new key
// whenever the account holder's root key changes (a reload, another
// account), and only then.
class TavloApp : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Start-up builds the one root of the application")
    // False until the accounts are read; the root shows its progress ring
    // until then.
    Q_PROPERTY(bool initialized READ initialized NOTIFY treeChanged)
    // The tree of the current account state; null until initialized.
    Q_PROPERTY(tavlo::AccountTree* tree READ tree NOTIFY treeChanged)
    Q_PROPERTY(tavlo::SelectedAccountNotification* notification READ notification CONSTANT)

public:
    // pages: the catalog the routers build pages from; engine: the one the
    // pages are made in. The badge goes out on sessionBus.
    TavloApp(AppServices& services, const PageCatalog& pages, QQmlEngine& engine, QDBusConnection sessionBus,
        Clock& clock = Clock::system(), QObject* parent = nullptr);
    ~TavloApp() override;

    bool initialized() const { return m_tree != nullptr; }
    AccountTree* tree() const { return m_tree.get(); }
    SelectedAccountNotification* notification() const { return m_notification.get(); }
    AccountActivityCubit& activity() const { return *m_activity; }
    // Made on first use.
    FilterCubit& filters();
    // The application lock the settings' pages work with; none by default.
    // Trees built from now on hand it to their pages.
    void setLock(PasscodeEntry* lock);

signals:
    void treeChanged();

private:
    void rebuild();
    std::unique_ptr<AccountTree> build(const AccountState& state);
    TabShellAccounts shellAccounts() const;

    AppServices& m_services;
    const PageCatalog& m_pages;
    QQmlEngine& m_engine;
    Clock& m_clock;
    RouterSharedState m_shared;
    std::unique_ptr<AccountActivityCubit> m_activity;
    std::unique_ptr<FilterCubit> m_filters;
    std::unique_ptr<SelectedAccountNotification> m_notification;
    std::unique_ptr<AppIconBadgeSync> m_badge;
    std::unique_ptr<RouterLinkHandler> m_linkHandler;
    std::unique_ptr<AccountTree> m_tree;
    QPointer<PasscodeEntry> m_lock;
    // The selected account's storage that the next tree waits for.
    std::weak_ptr<CubitStorage> m_awaitedStorage;
};

} // namespace tavlo
