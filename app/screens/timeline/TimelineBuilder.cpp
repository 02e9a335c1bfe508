#include "screens/timeline/TimelineBuilder.h"

#include "common/TavloNames.h"
#include "logic/parser/StatusParser.h"
#include "screens/timeline/TallPhoto.h"

#include <QUrl>
#include <QUrlQuery>

namespace tavlo {

namespace {

QString statusPath(const QString& statusId)
{
    return QStringLiteral("/%1/statuses/%2").arg(QLatin1String(names::kServiceWebHost), statusId);
}

} // namespace

StatusTextSpan TimelineBuilder::parse(const StatusListItem& item) const
{
    return StatusParser(item).parse(m_classicMode);
}

StatusTileLayout TimelineBuilder::layoutOf(
    const StatusTextSpan& text, bool isRepost, bool hasContentEditing) const
{
    StatusTileLayout layout;
    layout.showsAvatar = !m_noAvatar && (isRepost || !m_leaveOutAvatar);
    layout.avatarSize = isRepost ? 22 : 24;
    layout.showsAuthorLine = isRepost || !m_leaveOutAuthorLine;
    layout.selectableText = !isRepost && m_leaveOutAuthorLine;
    layout.authorOnTwoLines = m_authorOnTwoLines;
    layout.showsText = !m_authorLineOnly;
    layout.showsRepostCard
        = text.repostTextSpan && (!m_classicMode || hasContentEditing) && !m_authorLineOnly;
    layout.showsPhoto = text.item.status().photo.has_value() && !m_hideImage && !layout.showsRepostCard
        && !m_authorLineOnly;
    layout.photoStyle
        = m_photoStyleOverride >= 0 ? Preferences::PhotoStyle(m_photoStyleOverride) : m_photoStyle;
    layout.showsRepostLevels = !text.repostSpans.isEmpty() && !m_classicMode && !m_authorLineOnly;
    layout.horizontalPadding = isRepost ? 10 : 16;
    layout.verticalPadding = isRepost ? 8 : 12;
    return layout;
}

int TimelineBuilder::nextTimeForm(int form)
{
    return (form + 1) % 3;
}

QVariantList TimelineBuilder::timeSpans(const StatusTextSpan& text, int form)
{
    switch (TimeForm(form)) {
    case TimeForm::DateTime:
        return text.dateTimeSpansValue();
    case TimeForm::Source:
        return text.sourceSpansValue();
    case TimeForm::Relative:
        break;
    }
    return text.relativeTimeSpansValue();
}

double TimelineBuilder::photoShownShare(QSizeF imageSize, QSizeF windowSize)
{
    return TallPhoto::shownShare(imageSize, windowSize).value_or(1.0);
}

QString TimelineBuilder::photoRoute(const StatusListItem& item)
{
    return QStringLiteral("/%1/photo/%2").arg(QLatin1String(names::kServiceWebHost), item.status().id);
}

QString TimelineBuilder::repostRoute(const StatusListItem& item)
{
    return statusPath(item.status().id) + QStringLiteral("?repostStatusId=")
        + QString::fromUtf8(QUrl::toPercentEncoding(item.status().repostStatusId.value_or(QString())))
        + QStringLiteral("&showOriginal=true");
}

QString TimelineBuilder::statusRoute(const StatusListItem& item)
{
    const Status& status = item.status();
    QUrl url;
    url.setPath(statusPath(status.id));
    QUrlQuery query;
    if (status.inReplyToStatusId && !status.inReplyToStatusId->isEmpty())
        query.addQueryItem(QStringLiteral("inReplyToStatusId"), *status.inReplyToStatusId);
    if (status.repostStatusId && !status.repostStatusId->isEmpty())
        query.addQueryItem(QStringLiteral("repostStatusId"), *status.repostStatusId);
    url.setQuery(query);
    return url.toString();
}

QString TimelineBuilder::userRoute(const QString& userId)
{
    return QStringLiteral("/%1/%2").arg(QLatin1String(names::kServiceWebHost), userId);
}

} // namespace tavlo
