/*
 * Maps each application language to its compiled translation in the Qt resources; a value outside
 * the enum falls through to an empty path.
 */
#include "common/AppLanguage.h"

namespace tavlo {

QString translationResource(AppLanguage language)
{
    switch (language) {
    case AppLanguage::English:
        return QStringLiteral(":/i18n/tavlo_en.qm");
    case AppLanguage::Japanese:
        return QStringLiteral(":/i18n/tavlo_ja.qm");
    case AppLanguage::SimplifiedChinese:
        return QStringLiteral(":/i18n/tavlo_zh_Hans.qm");
    case AppLanguage::TraditionalChinese:
        return QStringLiteral(":/i18n/tavlo_zh_Hant.qm");
    }
    return {};
}

} // namespace tavlo
