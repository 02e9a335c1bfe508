#pragma once

#include "common/AppLanguage.h"

#include <QStringList>

#include <optional>

namespace tavlo {

// The supported language for one BCP 47 tag ("zh-Hant-TW", "ja_JP", "en"):
// the script Hant gives Traditional Chinese and Hans Simplified, whatever the
// region; with any other script or none, the regions TW, HK and MO give
// Traditional and other regions Simplified; "en" and "ja" match by language.
// Anything else is unsupported.
std::optional<AppLanguage> resolveSupportedLocale(const QString& tag);

// The first of the preferred tags that resolves, English when none does.
AppLanguage resolvePreferredLanguage(const QStringList& preferredTags);

} // namespace tavlo
