/*
 * Wraps the mentions and the embedded repost's parse as QVariants for QML; with no embedded repost
 * an invalid QVariant is returned.
 */
#include "logic/parser/StatusTextSpan.h"

namespace tavlo {

QVariantList StatusTextSpan::mentionsValue() const
{
    QVariantList values;
    values.reserve(mentions.size());
    for (const StatusLinkMetaData& mention : mentions)
        values.append(QVariant::fromValue(mention));
    return values;
}

QVariant StatusTextSpan::repostTextSpanValue() const
{
    return repostTextSpan ? QVariant::fromValue(*repostTextSpan) : QVariant();
}

} // namespace tavlo
