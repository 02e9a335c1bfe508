#pragma once

#include <QString>

namespace tavlo {

// Whether a keyword can stand as a filter rule. A keyword is a fragment of a
// regular expression ("cat|dog" hides either word), so it must compile, and
// it must not match the empty text: "cat|", "a*" or "" would match every
// status and hide them all.
enum class KeywordVerdict { Usable, Empty, Invalid, MatchesEmptyText };

KeywordVerdict judgeKeyword(const QString& keyword);

} // namespace tavlo
