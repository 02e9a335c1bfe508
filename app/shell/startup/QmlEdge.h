#pragma once

#include "core/errors/Failure.h"
#include "core/l10n/AppLocalizations.h"
#include "data/cache/CachedImageProgress.h"
#include "data/cache/CachedImageSize.h"
#include "data/store/Preferences.h"
#include "logic/accounts/AccountCubit.h"
#include "logic/accounts/AccountListModel.h"
#include "logic/accounts/AccountState.h"
#include "logic/accounts/LoginState.h"
#include "logic/activity/DraftBoxCount.h"
#include "shell/router/WebLoginListener.h"
#include "shell/theme/AppTheme.h"
#include "shell/ui/CommonOverlays.h"
#include "shell/ui/list/TabScrollsToTopListener.h"
#include "shell/ui/text/CommonTextStyle.h"
#include "shell/update/UpdateNotice.h"

#include <QtQml/qqml.h>

class QJSEngine;
class QQmlEngine;

namespace tavlo {

// The QML edge: the application services as QML singletons and elements,
// which QML creates without arguments. Each takes its object from the running
// services, which keep ownership.

// The texts' language; the engine that asks is retranslated when it changes.
struct AppLocalizationsSingleton {
    Q_GADGET
    QML_FOREIGN(tavlo::AppLocalizations)
    QML_NAMED_ELEMENT(AppLocalizations)
    QML_SINGLETON

public:
    static AppLocalizations* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);
};

struct PreferencesSingleton {
    Q_GADGET
    QML_FOREIGN(tavlo::Preferences)
    QML_NAMED_ELEMENT(Preferences)
    QML_SINGLETON

public:
    static Preferences* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);
};

// The shared dialogs, toasts and the loading overlay.
struct CommonUISingleton {
    Q_GADGET
    QML_FOREIGN(tavlo::CommonOverlays)
    QML_NAMED_ELEMENT(CommonUI)
    QML_SINGLETON

public:
    static CommonOverlays* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);
};

// The text roles, sized and spaced by the user's preferences.
struct CommonTextStyleSingleton {
    Q_GADGET
    QML_FOREIGN(tavlo::CommonTextStyle)
    QML_NAMED_ELEMENT(CommonTextStyle)
    QML_SINGLETON

public:
    static CommonTextStyle* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);
};

// Scrolls the visible tab's list of a page to its top on request.
class TabScrollsToTopListenerElement : public tavlo::TabScrollsToTopListener {
    Q_OBJECT
    QML_NAMED_ELEMENT(TabScrollsToTopListener)

public:
    explicit TabScrollsToTopListenerElement(QObject* parent = nullptr);
};

// The colours of every screen; controls and pages read each colour from it.
struct ThemeSingleton {
    Q_GADGET
    QML_FOREIGN(tavlo::AppTheme)
    QML_NAMED_ELEMENT(Theme)
    QML_SINGLETON

public:
    static AppTheme* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);
};

// The signed-in accounts, the current one and the sign-in in progress.
struct AccountCubitSingleton {
    Q_GADGET
    QML_FOREIGN(tavlo::AccountCubit)
    QML_NAMED_ELEMENT(AccountCubit)
    QML_SINGLETON

public:
    static AccountCubit* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);
};

struct AccountStateValue {
    Q_GADGET
    QML_FOREIGN(tavlo::AccountState)
    QML_VALUE_TYPE(accountState)
};

struct LoginStateValue {
    Q_GADGET
    QML_FOREIGN(tavlo::LoginState)
    QML_VALUE_TYPE(loginState)
};

struct FailureValue {
    Q_GADGET
    QML_FOREIGN(tavlo::Failure)
    QML_VALUE_TYPE(failure)
};

// Failure.Http, Failure.Storage, … for QML that compares a failure's kind.
namespace FailureKinds {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(tavlo::Failure)
QML_NAMED_ELEMENT(Failure)
} // namespace FailureKinds

// The signed-in accounts as list rows.
class AccountListModelElement : public AccountListModel {
    Q_OBJECT
    QML_NAMED_ELEMENT(AccountListModel)

public:
    explicit AccountListModelElement(QObject* parent = nullptr);
};

// The sign-in callbacks coming back from the browser.
class WebLoginListenerElement : public tavlo::WebLoginListener {
    Q_OBJECT
    QML_NAMED_ELEMENT(WebLoginListener)

public:
    explicit WebLoginListenerElement(QObject* parent = nullptr);
};

// The download progress of a URL of the application's image cache.
class CachedImageProgressElement : public tavlo::CachedImageProgress {
    Q_OBJECT
    QML_NAMED_ELEMENT(CachedImageProgress)

public:
    explicit CachedImageProgressElement(QObject* parent = nullptr);
};

// The remembered size of a picture of the application's image cache.
class CachedImageSizeElement : public tavlo::CachedImageSize {
    Q_OBJECT
    QML_NAMED_ELEMENT(CachedImageSize)

public:
    explicit CachedImageSizeElement(QObject* parent = nullptr);
};

// Whether a newer release exists, for the page that offers it.
class UpdateNoticeElement : public tavlo::UpdateNotice {
    Q_OBJECT
    QML_NAMED_ELEMENT(UpdateNotice)

public:
    explicit UpdateNoticeElement(QObject* parent = nullptr);
};

// How many drafts wait in the draft box.
class DraftBoxCountElement : public tavlo::DraftBoxCount {
    Q_OBJECT
    QML_NAMED_ELEMENT(DraftBoxCount)

public:
    explicit DraftBoxCountElement(QObject* parent = nullptr);
};

} // namespace tavlo
