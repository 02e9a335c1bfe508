/*
 * Connects QML's argument-less construction to the running AppServices. Each singleton hands out
 * the services' own object, marked as owned by C++. Each element passes a service into its base
 * class's constructor. For this reason, QML may ask for any of them only between start-up opening
 * the services and their closing.
 */
#include "shell/startup/QmlEdge.h"

#include "data/boxes/RecordBoxes.h"
#include "data/cache/CacheManager.h"
#include "data/events/EventStreamService.h"
#include "shell/startup/AppServices.h"
#include "shell/update/AppVersion.h"
#include "shell/update/UpdateSite.h"

#include <QJSEngine>
#include <QQmlEngine>

namespace tavlo {

namespace {

// QML asks for these only while the UI runs, which is inside the services' life.
AppServices& services()
{
    // A missing running instance is fatal rather than returning null. Every caller dereferences
    // the result while still building an object.
    AppServices* running = AppServices::running();
    if (!running)
        qFatal("QML asked for an application service before start-up opened them");
    return *running;
}

} // namespace

AppLocalizations* AppLocalizationsSingleton::create(QQmlEngine* qmlEngine, QJSEngine*)
{
    AppLocalizations* texts = &services().texts();
    // Without CppOwnership, the QML engine would take the returned singleton as its own and could
    // delete a service object that it does not own.
    QJSEngine::setObjectOwnership(texts, QJSEngine::CppOwnership);
    // setUpQmlEngine makes the same signal-to-slot connection. UniqueConnection keeps a single
    // connection per engine, so a language change retranslates only once.
    QObject::connect(
        texts, &AppLocalizations::languageChanged, qmlEngine, &QQmlEngine::retranslate, Qt::UniqueConnection);
    return texts;
}

Preferences* PreferencesSingleton::create(QQmlEngine*, QJSEngine*)
{
    Preferences* preferences = &services().preferences();
    QJSEngine::setObjectOwnership(preferences, QJSEngine::CppOwnership);
    return preferences;
}

CommonOverlays* CommonUISingleton::create(QQmlEngine*, QJSEngine*)
{
    CommonOverlays* overlays = &services().overlays();
    QJSEngine::setObjectOwnership(overlays, QJSEngine::CppOwnership);
    return overlays;
}

CommonTextStyle* CommonTextStyleSingleton::create(QQmlEngine* qmlEngine, QJSEngine*)
{
    // Unlike the others, this is a new object for each engine, parented to that engine, so it
    // lives exactly as long as that engine does.
    return new CommonTextStyle(services().preferences(), qmlEngine);
}

TabScrollsToTopListenerElement::TabScrollsToTopListenerElement(QObject* parent)
    : TabScrollsToTopListener(services().events(), parent)
{
}

AppTheme* ThemeSingleton::create(QQmlEngine*, QJSEngine*)
{
    AppTheme* theme = &services().theme();
    QJSEngine::setObjectOwnership(theme, QJSEngine::CppOwnership);
    return theme;
}

AccountCubit* AccountCubitSingleton::create(QQmlEngine*, QJSEngine*)
{
    AccountCubit* accounts = &services().accounts();
    QJSEngine::setObjectOwnership(accounts, QJSEngine::CppOwnership);
    return accounts;
}

AccountListModelElement::AccountListModelElement(QObject* parent)
    : AccountListModel(&services().accounts(), parent)
{
}

WebLoginListenerElement::WebLoginListenerElement(QObject* parent)
    : WebLoginListener(services().events(), parent)
{
}

CachedImageProgressElement::CachedImageProgressElement(QObject* parent)
    : CachedImageProgress(services().imageCache(), parent)
{
}

CachedImageSizeElement::CachedImageSizeElement(QObject* parent)
    : CachedImageSize(services().imageCache().imageSizes(), parent)
{
}

// A fresh VersionChecker is built for each element, from the preferences, the network, the
// configured update site and the running version.
UpdateNoticeElement::UpdateNoticeElement(QObject* parent)
    : UpdateNotice(VersionChecker(services().preferences(), services().network(), UpdateSite::configured(),
                       AppVersion::running()),
        parent)
{
}

DraftBoxCountElement::DraftBoxCountElement(QObject* parent)
    : DraftBoxCount(services().recordBoxes().drafts(), services().events(), parent)
{
}

} // namespace tavlo
