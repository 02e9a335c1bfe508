/*
 * Judges a keyword by compiling it and trying it on the empty text: Usable only when it compiles
 * and that match fails.
 */
#include "logic/filter/KeywordFragment.h"

#include <QRegularExpression>

namespace tavlo {

KeywordVerdict judgeKeyword(const QString& keyword)
{
    if (keyword.isEmpty())
        return KeywordVerdict::Empty;
    const QRegularExpression expression(keyword);
    if (!expression.isValid())
        return KeywordVerdict::Invalid;
    if (expression.match(QString()).hasMatch())
        return KeywordVerdict::MatchesEmptyText;
    return KeywordVerdict::Usable;
}

} // namespace tavlo
