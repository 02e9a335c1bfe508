#pragma once

#include <QString>

namespace tavlo {

// The four languages every text of the application exists in.
enum class AppLanguage {
    English,
    Japanese,
    SimplifiedChinese,
    TraditionalChinese,
};

// The compiled translation of a language in the program's resources
// (":/i18n/tavlo_ja.qm"); Tavlo and the widget program carry the same texts.
QString translationResource(AppLanguage language);

} // namespace tavlo
