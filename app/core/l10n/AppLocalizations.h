#pragma once

#include "common/AppLanguage.h"

#include <QLocale>
#include <QObject>
#include <QString>

#include <memory>

class QTranslator;

namespace tavlo {

// The current language of the application's texts. Texts are Qt Linguist
// text ids: C++ calls the generated functions of "core/l10n/AppTexts.h"
// (AppTexts::commonCancel(), AppTexts::commonCountItems(n)); QML calls
// qsTrId("common-cancel") and is retranslated when the language changes.
//
// global() is the one instance (for code without a UI; the application
// services hand it on, and QML reaches it as the singleton AppLocalizations).
// It is made with the QCoreApplication, so texts are English before a
// language is chosen. English is always loaded underneath the chosen
// language, so a text missing from a translation shows in English.
class AppLocalizations : public QObject {
    Q_OBJECT
    // The canonical locale name dates are formatted in: "en", "ja", "zh" or "zh_Hant".
    Q_PROPERTY(QString localeName READ localeName NOTIFY languageChanged)

public:
    static AppLocalizations& global();

    ~AppLocalizations() override;

    AppLanguage language() const { return m_language; }
    void setLanguage(AppLanguage language);
    // Chooses the first of the system's preferred languages that is supported.
    void setLanguageFromSystem();

    QString localeName() const;
    QLocale locale() const { return QLocale(localeName()); }

signals:
    void languageChanged();

private:
    AppLocalizations();

    AppLanguage m_language = AppLanguage::English;
    std::unique_ptr<QTranslator> m_english;
    std::unique_ptr<QTranslator> m_chosen;
};

} // namespace tavlo
