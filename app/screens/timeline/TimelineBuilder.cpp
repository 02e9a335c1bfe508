/*
 * Turns a status list item into what a tile needs: parsed text, a StatusTileLayout derived from
 * the builder's flags, time spans, and routes. It also handles the tile's taps. Routing goes
 * through the held RouterLinkHandler, and the builder's router and page setters are forwarded to
 * it. A tap whose kind is set in m_ownTaps is emitted as tapped for the page to handle instead of
 * being pushed.
 */
#include "screens/timeline/TimelineBuilder.h"

#include "logic/parser/StatusParser.h"
#include "screens/gallery/GalleryItem.h"
#include "screens/timeline/TallPhoto.h"
#include "shell/router/MainRouter.h"
#include "shell/router/PhotoHero.h"
#include "shell/router/WebPageLocation.h"

namespace tavlo {

namespace {

const QString kStatuses = QStringLiteral("statuses");

} // namespace

TimelineBuilder::TimelineBuilder(QObject* parent)
    : QObject(parent)
{
    // Both router and page changes are reported as routerChanged, because opening a panel needs
    // both.
    connect(&m_links, &RouterLinkHandler::routerChanged, this, &TimelineBuilder::routerChanged);
    connect(&m_links, &RouterLinkHandler::pageChanged, this, &TimelineBuilder::routerChanged);
}

void TimelineBuilder::setRouter(MainRouter* router)
{
    m_links.setRouter(router);
}

void TimelineBuilder::setPage(QQuickItem* page)
{
    m_links.setPage(page);
}

StatusTextSpan TimelineBuilder::parse(const StatusListItem& item) const
{
    // The parse depends on classic mode.
    return StatusParser(item).parse(m_classicMode);
}

StatusTileLayout TimelineBuilder::layoutOf(
    const StatusTextSpan& text, bool isRepost, bool hasContentEditing) const
{
    StatusTileLayout layout;
    // noAvatar hides every avatar. leaveOutAvatar hides it only on a tile that is not a repost.
    layout.showsAvatar = !m_noAvatar && (isRepost || !m_leaveOutAvatar);
    layout.avatarSize = isRepost ? 22 : 24;
    layout.showsAuthorLine = isRepost || !m_leaveOutAuthorLine;
    // Text is selectable only in an outer tile shown without its author line.
    layout.selectableText = !isRepost && m_leaveOutAuthorLine;
    layout.authorOnTwoLines = m_authorOnTwoLines;
    layout.showsText = !m_authorLineOnly;
    // A repost card needs a reposted text span. Classic mode shows one only with content editing,
    // and authorLineOnly hides the card, text, photo and repost levels.
    layout.showsRepostCard
        = text.repostTextSpan && (!m_classicMode || hasContentEditing) && !m_authorLineOnly;
    // The photo gives way to a repost card.
    layout.showsPhoto = text.item.status().photo.has_value() && !m_hideImage && !layout.showsRepostCard
        && !m_authorLineOnly;
    // A negative override means none; otherwise the override is cast to a PhotoStyle.
    layout.photoStyle
        = m_photoStyleOverride >= 0 ? Preferences::PhotoStyle(m_photoStyleOverride) : m_photoStyle;
    layout.showsRepostLevels = !text.repostSpans.isEmpty() && !m_classicMode && !m_authorLineOnly;
    layout.horizontalPadding = isRepost ? 10 : 16;
    layout.verticalPadding = isRepost ? 8 : 12;
    return layout;
}

int TimelineBuilder::nextTimeForm(int form)
{
    // Cycles 0, 1, 2, 0; for example, form 2 goes to 0.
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
    // Relative and any other value fall back to relative time.
    return text.relativeTimeSpansValue();
}

double TimelineBuilder::photoShownShare(QSizeF imageSize, QSizeF windowSize)
{
    // A photo shown whole gets a share of 1.
    return TallPhoto::shownShare(imageSize, windowSize).value_or(1.0);
}

QString TimelineBuilder::photoRoute(const StatusListItem& item) const
{
    return webPageLocation(m_webHost, {QStringLiteral("photo"), item.status().id});
}

QString TimelineBuilder::repostRoute(const StatusListItem& item) const
{
    RouteQuery query;
    // A missing repost id is sent as an empty value. showOriginal=true asks the detail page to
    // open the reposted status's tab first.
    query.append(QStringLiteral("repostStatusId"), item.status().repostStatusId.value_or(QString()));
    query.append(QStringLiteral("showOriginal"), QStringLiteral("true"));
    return webPageLocation(m_webHost, {kStatuses, item.status().id}, query);
}

QString TimelineBuilder::statusRoute(const StatusListItem& item) const
{
    const Status& status = item.status();
    RouteQuery query;
    // Missing or empty ids are left out of the query.
    if (status.inReplyToStatusId && !status.inReplyToStatusId->isEmpty())
        query.append(QStringLiteral("inReplyToStatusId"), *status.inReplyToStatusId);
    if (status.repostStatusId && !status.repostStatusId->isEmpty())
        query.append(QStringLiteral("repostStatusId"), *status.repostStatusId);
    return webPageLocation(m_webHost, {kStatuses, status.id}, query);
}

QString TimelineBuilder::userRoute(const QString& userId) const
{
    return webPageLocation(m_webHost, {userId});
}

void TimelineBuilder::openPhoto(const StatusListItem& item, QQuickItem* tile)
{
    MainRouter* router = m_links.router();
    // Nothing opens without a router or when the photo hero's takeOff fails. The gallery receives
    // a one-item list.
    if (!router || !router->photoHero()->takeOff(tile, item.key()))
        return;
    router->push(photoRoute(item), QVariant::fromValue(QList {GalleryItem {item}}));
}

void TimelineBuilder::openRepost(const StatusListItem& item)
{
    // A tap the page owns is emitted instead of routed. Without a router, nothing happens.
    if (m_ownTaps & RepostTap)
        emit tapped(RepostTap, item);
    else if (MainRouter* router = m_links.router())
        router->pushPanelFrom(m_links.page(), repostRoute(item), QVariant::fromValue(item));
}

void TimelineBuilder::openStatus(const StatusListItem& item)
{
    if (m_ownTaps & StatusTap)
        emit tapped(StatusTap, item);
    else if (MainRouter* router = m_links.router())
        router->pushPanelFrom(m_links.page(), statusRoute(item), QVariant::fromValue(item));
}

void TimelineBuilder::openUser(const QString& userId)
{
    m_links.openUserProfile(userId);
}

} // namespace tavlo
