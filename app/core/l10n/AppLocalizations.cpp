/*
 * Keeps an English QTranslator installed for the life of the process and swaps a second translator
 * for the chosen language on top of it. A start-up function creates the single instance once the
 * QCoreApplication exists. setLanguage removes the previous chosen translator, installs the new
 * one and then signals languageChanged.
 */
#include "core/l10n/AppLocalizations.h"

#include "common/LocaleResolution.h"

#include <QCoreApplication>
#include <QTranslator>

namespace tavlo {

namespace {

std::unique_ptr<QTranslator> installedTranslator(AppLanguage language)
{
    auto translator = std::make_unique<QTranslator>();
    // A missing translation resource ends the process with qFatal rather than letting it run with
    // bare text ids.
    if (!translator->load(translationResource(language)))
        qFatal("The translation %s is missing from the App resources",
            qPrintable(translationResource(language)));
    // Qt looks in translators installed later first, so the chosen language wins and English fills
    // its gaps.
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

// Texts are read before anything chooses a language (tools, tests, the first
// failures of start-up): English is in place as soon as an application
// object exists, so no caller sees bare text ids.
void installEnglishTexts()
{
    AppLocalizations::global();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installEnglishTexts)

AppLocalizations::AppLocalizations()
    : m_english(installedTranslator(AppLanguage::English))
{
}

AppLocalizations::~AppLocalizations() = default;

AppLocalizations& AppLocalizations::global()
{
    static AppLocalizations instance;
    return instance;
}

void AppLocalizations::setLanguage(AppLanguage language)
{
    // Setting the current language again does nothing and emits no signal.
    if (language == m_language)
        return;
    if (m_chosen)
        QCoreApplication::removeTranslator(m_chosen.get());
    m_chosen.reset();
    // English needs no chosen translator, because the English one is always installed.
    if (language != AppLanguage::English)
        m_chosen = installedTranslator(language);
    m_language = language;
    emit languageChanged();
}

void AppLocalizations::setLanguageFromSystem()
{
    setLanguage(resolvePreferredLanguage(QLocale::system().uiLanguages()));
}

QString AppLocalizations::localeName() const
{
    switch (m_language) {
    case AppLanguage::English:
        return QStringLiteral("en");
    case AppLanguage::Japanese:
        return QStringLiteral("ja");
    case AppLanguage::SimplifiedChinese:
        return QStringLiteral("zh");
    case AppLanguage::TraditionalChinese:
        return QStringLiteral("zh_Hant");
    }
    return {};
}

} // namespace tavlo
