#pragma once

#include "core/l10n/AppLocalizations.h"
#include "data/cache/CachedImageProgress.h"
#include "data/store/Preferences.h"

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

// The download progress of a URL of the application's image cache.
class CachedImageProgressElement : public CachedImageProgress {
    Q_OBJECT
    QML_NAMED_ELEMENT(CachedImageProgress)

public:
    explicit CachedImageProgressElement(QObject* parent = nullptr);
};

} // namespace tavlo
