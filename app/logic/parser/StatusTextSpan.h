#pragma once

#include "logic/parser/StatusLinkMetaData.h"
#include "logic/parser/StatusSpan.h"
#include "logic/timeline/StatusListItem.h"

#include <QList>
#include <QVariant>

#include <memory>

namespace tavlo {

// A status parsed for drawing: the author line, both forms of its time, the
// client line, its own text, one group per repost level, the mentioned users
// in text order, and the parse of the embedded repost status.
struct StatusTextSpan {
    Q_GADGET
    Q_PROPERTY(tavlo::StatusListItem item MEMBER item CONSTANT)
    Q_PROPERTY(QVariantList userInfoSpans READ userInfoSpansValue CONSTANT)
    Q_PROPERTY(QVariantList relativeTimeSpans READ relativeTimeSpansValue CONSTANT)
    Q_PROPERTY(QVariantList dateTimeSpans READ dateTimeSpansValue CONSTANT)
    Q_PROPERTY(QVariantList sourceSpans READ sourceSpansValue CONSTANT)
    Q_PROPERTY(QVariantList contentSpans READ contentSpansValue CONSTANT)
    Q_PROPERTY(QVariantList repostSpans READ repostSpansValue CONSTANT)
    Q_PROPERTY(QVariantList mentions READ mentionsValue CONSTANT)
    Q_PROPERTY(QVariant repostTextSpan READ repostTextSpanValue CONSTANT)
    Q_PROPERTY(QString contentMarkup READ contentMarkup CONSTANT)
    Q_PROPERTY(QString sourceMarkup READ sourceMarkup CONSTANT)

public:
    StatusListItem item;
    QList<StatusSpan> userInfoSpans;
    QList<StatusSpan> relativeTimeSpans;
    QList<StatusSpan> dateTimeSpans;
    QList<StatusSpan> sourceSpans;
    // The status's own text, before the first repost marker.
    QList<StatusSpan> contentSpans;
    // One Group span per repost level, outermost first.
    QList<StatusSpan> repostSpans;
    QList<StatusLinkMetaData> mentions;
    // Null when the status embeds no repost status.
    std::shared_ptr<const StatusTextSpan> repostTextSpan;

    QVariantList userInfoSpansValue() const { return spansValue(userInfoSpans); }
    QVariantList relativeTimeSpansValue() const { return spansValue(relativeTimeSpans); }
    QVariantList dateTimeSpansValue() const { return spansValue(dateTimeSpans); }
    QVariantList sourceSpansValue() const { return spansValue(sourceSpans); }
    QVariantList contentSpansValue() const { return spansValue(contentSpans); }
    QVariantList repostSpansValue() const { return spansValue(repostSpans); }
    QVariantList mentionsValue() const;
    QVariant repostTextSpanValue() const;
    // What a rich-text Text item draws for the status's own text and for
    // the client line; never the service's HTML itself.
    QString contentMarkup() const { return markupOf(contentSpans); }
    QString sourceMarkup() const { return markupOf(sourceSpans); }
};

} // namespace tavlo

Q_DECLARE_METATYPE(tavlo::StatusTextSpan)
