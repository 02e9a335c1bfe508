/*
 * Maps a locale tag to a supported app language by splitting it into language, script and region.
 * Chinese is told apart by script first and by region only when the script decides nothing.
 * resolvePreferredLanguage walks the caller's list in order and takes the first tag that resolves.
 */
#include "common/LocaleResolution.h"

#include <QRegularExpression>

namespace tavlo {

namespace {

struct LocaleTag {
    QString language;
    QString script;
    QString region;
};

// Language, then an optional four-letter script, then an optional region;
// extensions and variants after them do not matter here.
LocaleTag parseTag(const QString& tag)
{
    static const QRegularExpression script(QStringLiteral("^[A-Za-z]{4}$"));
    static const QRegularExpression region(QStringLiteral("^([A-Za-z]{2}|[0-9]{3})$"));
    // Anything from the first dot on (such as ".UTF-8") is cut, and both "-" and "_" split parts,
    // so "zh_TW.UTF-8" gives zh and TW.
    const QStringList parts
        = QString(tag).section(QLatin1Char('.'), 0, 0).split(QRegularExpression(QStringLiteral("[-_]")));
    LocaleTag parsed;
    // Language and script are lowered and the region raised, so the comparisons below need not
    // fold case.
    parsed.language = parts.value(0).toLower();
    qsizetype next = 1;
    // The script is taken only right after the language and the region only right after that: in
    // "zh-Hant-TW" the region is part 2, in "zh-TW" part 1.
    if (next < parts.size() && script.match(parts.at(next)).hasMatch())
        parsed.script = parts.at(next++).toLower();
    if (next < parts.size() && region.match(parts.at(next)).hasMatch())
        parsed.region = parts.at(next).toUpper();
    return parsed;
}

} // namespace

std::optional<AppLanguage> resolveSupportedLocale(const QString& tag)
{
    const LocaleTag locale = parseTag(tag);
    if (locale.language == QLatin1String("en"))
        return AppLanguage::English;
    if (locale.language == QLatin1String("ja"))
        return AppLanguage::Japanese;
    if (locale.language != QLatin1String("zh"))
        return std::nullopt;
    if (locale.script == QLatin1String("hant"))
        return AppLanguage::TraditionalChinese;
    if (locale.script == QLatin1String("hans"))
        return AppLanguage::SimplifiedChinese;
    static const QStringList traditionalRegions {
        QStringLiteral("TW"), QStringLiteral("HK"), QStringLiteral("MO")};
    // "zh", "zh-CN" and "zh-SG" all fall through to Simplified; an unrecognized script such as
    // "Latn" is ignored and the region decides.
    return traditionalRegions.contains(locale.region) ? AppLanguage::TraditionalChinese
                                                      : AppLanguage::SimplifiedChinese;
}

AppLanguage resolvePreferredLanguage(const QStringList& preferredTags)
{
    for (const QString& tag : preferredTags) {
        if (const auto language = resolveSupportedLocale(tag))
            return *language;
    }
    return AppLanguage::English;
}

} // namespace tavlo
