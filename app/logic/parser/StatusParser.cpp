/*
 * Builds the spans that a status tile draws: user info with its icons, relative and full time, the
 * client line, the text split into the original comment and its repost levels, and an embedded
 * repost parsed by a nested parser. parse caches the result and bounds the shown text. parseWhole
 * runs the steps in a fixed order. parseText and takeMention share m_segment, the spans gathered
 * since the last split, and m_inOriginalPart, which turns false at the first repost marker met
 * before a mention. Each span takes the font delta current when it is made, which is one smaller
 * once the repost levels begin.
 */
#include "logic/parser/StatusParser.h"

#include "core/l10n/AppTexts.h"
#include "core/log/Logger.h"
#include "core/util/FanfouDateParser.h"
#include "core/util/FanfouDateString.h"

#include <QHash>

#include <algorithm>

namespace tavlo {

namespace {

// Where the repost marker that ends the text starts ("转@", "轉 @", "「@",
// "RT@"), or -1. White space is allowed only inside the Chinese markers.
qsizetype repostMarkerStart(const QString& text)
{
    // Example: "nice 转 @" gives 5, the index of 转, by skipping the space before the "@"; "nice @"
    // gives -1.
    if (!text.endsWith(u'@'))
        return -1;
    const qsizetype at = text.size() - 1;
    if (text.endsWith(QLatin1String("RT@")))
        return at - 2;
    if (at > 0 && text.at(at - 1) == u'「')
        return at - 1;
    qsizetype beforeSpace = at;
    while (beforeSpace > 0 && text.at(beforeSpace - 1).isSpace())
        --beforeSpace;
    if (beforeSpace > 0 && (text.at(beforeSpace - 1) == u'轉' || text.at(beforeSpace - 1) == u'转'))
        return beforeSpace - 1;
    return -1;
}

QString trimmedEnd(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.first(end);
}

QString withoutWhiteSpace(QString text)
{
    return text.removeIf([](QChar c) { return c.isSpace(); });
}

QString withoutClosingQuotes(QString text)
{
    while (text.endsWith(u'」'))
        text.chop(1);
    return text.trimmed();
}

// Statuses come from a handful of clients, so client lines repeat: each
// thread keeps the ones it parsed last.
const HtmlFragment& parsedSource(const QString& source)
{
    // Clearing drops the whole cache at once. A returned reference must be used before the next
    // call on the thread, since an insert may rehash the table or a clear may drop the entry.
    constexpr qsizetype capacity = 64;
    thread_local QHash<QString, HtmlFragment> parsed;
    const auto found = parsed.constFind(source);
    if (found != parsed.cend())
        return *found;
    if (parsed.size() >= capacity)
        parsed.clear();
    return *parsed.insert(source, HtmlFragment::parse(source));
}

// Keeps the first `budget` characters of the spans' text (a group's are its
// children's) and answers how many of the budget are left, or -1 when the
// text was cut: the span at the cut ends in an ellipsis and the spans after
// it are dropped.
qsizetype keepFirstCharacters(QList<StatusSpan>& spans, qsizetype budget)
{
    for (qsizetype index = 0; index < spans.size(); ++index) {
        StatusSpan& span = spans[index];
        // A group spends the budget on its children; if they were cut, the group is the last span
        // kept.
        if (span.role == StatusSpan::Role::Group) {
            budget = keepFirstCharacters(span.children, budget);
        } else if (span.text.size() > budget) {
            qsizetype end = budget;
            // Never half of a surrogate pair.
            if (end > 0 && span.text.at(end - 1).isHighSurrogate())
                --end;
            span.text = span.text.first(end) + u'…';
            budget = -1;
        } else {
            budget -= span.text.size();
        }
        if (budget < 0) {
            // Keeps the spans up to and including the one that was cut.
            spans.resize(index + 1);
            return -1;
        }
    }
    return budget;
}

// Bounds the text a tile lays out: the status's own text with its repost
// levels, and apart from them the embedded repost's.
void boundShownText(StatusTextSpan& result, qsizetype maxLength)
{
    // The repost levels get what the status's own text left; for example, a maximum of 100 with 30
    // used leaves them 70. Once the own text is cut, the levels are dropped entirely. The embedded
    // repost gets the full maximum for itself.
    const qsizetype left = keepFirstCharacters(result.contentSpans, maxLength);
    if (left < 0)
        result.repostSpans.clear();
    else
        keepFirstCharacters(result.repostSpans, left);
    if (result.repostTextSpan) {
        StatusTextSpan embedded = *result.repostTextSpan;
        boundShownText(embedded, maxLength);
        result.repostTextSpan = std::make_shared<const StatusTextSpan>(std::move(embedded));
    }
}

} // namespace

StatusParser::StatusParser(StatusListItem item, double fontSizeDelta)
    : m_item(std::move(item))
    , m_fontSizeDelta(fontSizeDelta)
{
}

const StatusTextSpan& StatusParser::parse(bool classicMode)
{
    // The first call's classicMode decides the cached result, and later calls return it whatever
    // mode they pass.
    if (m_result)
        return *m_result;
    StatusTextSpan result = parseWhole(classicMode);
    boundShownText(result, kMaxShownTextLength);
    m_result = std::move(result);
    return *m_result;
}

StatusTextSpan StatusParser::parseWhole(bool classicMode)
{
    const Status& status = m_item.status();

    StatusTextSpan result;
    result.item = m_item;
    // The name must come first and before parseText: takeMention inserts the repost icon at
    // positions 1 and 2 of this list, and parseAuthorIcons appends its icons after that.
    result.userInfoSpans.append(span(StatusSpan::Role::UserInfo, status.user.screenName, status.user.id));
    parseTimes(result);
    parseSource(result);
    parseText(result, classicMode);
    parseAuthorIcons(result);
    parseEmbeddedRepost(result, classicMode);
    return result;
}

double StatusParser::currentDelta() const
{
    // The original part uses the given delta, and the repost levels use one less.
    return m_inOriginalPart ? m_fontSizeDelta : m_fontSizeDelta - 1;
}

StatusSpan StatusParser::span(StatusSpan::Role role, QString text, QString href) const
{
    return StatusSpan {role, std::move(text), std::move(href), currentDelta(), {}};
}

StatusSpan StatusParser::spaceSpan() const
{
    return span(StatusSpan::Role::Content, QStringLiteral(" "));
}

StatusSpan StatusParser::iconSpan(StatusSpan::Role role) const
{
    return span(role, {});
}

void StatusParser::parseText(StatusTextSpan& result, bool classicMode)
{
    for (const HtmlFragment::Node& node : m_item.parsedText().nodes()) {
        switch (node.kind) {
        case HtmlFragment::Node::Kind::Anchor:
            // An anchor of class "former" is a mention, a "/q/" href marks a tag, and any other
            // anchor is a link.
            if (node.classAttribute == QLatin1String("former"))
                takeMention(result, node, classicMode);
            else if (node.href.startsWith(QLatin1String("/q/")))
                m_segment.append(span(StatusSpan::Role::Tag, node.text, node.href));
            else
                m_segment.append(span(StatusSpan::Role::Link, node.text, node.href));
            break;
        case HtmlFragment::Node::Kind::Text:
        case HtmlFragment::Node::Kind::OtherElement:
            m_segment.append(span(StatusSpan::Role::Content, node.text));
            break;
        }
    }
    // Flushes the text after the last mention: into the content while no marker was met, otherwise
    // as the final repost level's group.
    if (m_segment.isEmpty())
        return;
    if (m_inOriginalPart)
        result.contentSpans.append(m_segment);
    else
        result.repostSpans.append(StatusSpan {StatusSpan::Role::Group, {}, {}, currentDelta(), m_segment});
    m_segment.clear();
}

void StatusParser::takeMention(StatusTextSpan& result, const HtmlFragment::Node& anchor, bool classicMode)
{
    // In classic mode mentions never split the text, so all of it stays content.
    if (!classicMode && takeRepostMarker()) {
        if (m_inOriginalPart) {
            // A marker with nothing before it means the status reposts without a comment, so the
            // repost icon joins the user info right after the name.
            if (m_segment.isEmpty()) {
                result.userInfoSpans.insert(1, spaceSpan());
                result.userInfoSpans.insert(2, iconSpan(StatusSpan::Role::RepostIcon));
            } else {
                result.contentSpans.append(m_segment);
                m_segment.clear();
            }
        } else {
            // A level without a comment of its own still shows that it reposts.
            if (m_segment.size() == 1) {
                m_segment.append(spaceSpan());
                m_segment.append(iconSpan(StatusSpan::Role::RepostIcon));
            }
            result.repostSpans.append(
                StatusSpan {StatusSpan::Role::Group, {}, {}, currentDelta(), m_segment});
            m_segment.clear();
        }
        m_inOriginalPart = false;
    }
    // The mention opens the next segment, so each repost level's group starts with its author's
    // mention.
    m_segment.append(span(StatusSpan::Role::Mentions, anchor.text, anchor.href));
    result.mentions.append({anchor.text, anchor.href});
}

bool StatusParser::takeRepostMarker()
{
    if (m_segment.isEmpty())
        return false;
    const qsizetype marker = repostMarkerStart(m_segment.last().text);
    if (marker < 0)
        return false;
    StatusSpan rest = m_segment.takeLast();
    // Example: a last span "nice 转 @" keeps "nice", and a span holding only "转@" is dropped.
    rest.text = trimmedEnd(rest.text.first(marker));
    if (!rest.text.isEmpty())
        m_segment.append(std::move(rest));
    return true;
}

void StatusParser::parseAuthorIcons(StatusTextSpan& result) const
{
    const Status& status = m_item.status();
    // An empty reply id counts as no reply.
    if (!status.inReplyToStatusId.value_or(QString()).isEmpty()) {
        result.userInfoSpans.append(spaceSpan());
        result.userInfoSpans.append(iconSpan(StatusSpan::Role::ReplyIcon));
    }
    if (m_item.latitude() && m_item.longitude()) {
        result.userInfoSpans.append(spaceSpan());
        result.userInfoSpans.append(iconSpan(StatusSpan::Role::LocationIcon));
    }
}

void StatusParser::parseTimes(StatusTextSpan& result) const
{
    // A missing or unparsable time still leaves both time spans in place, just empty.
    const QDateTime date = FanfouDateParser::parseFanfouDate(m_item.status().createdAt.value_or(QString()));
    result.relativeTimeSpans.append(span(StatusSpan::Role::Timestamp,
        date.isValid() ? FanfouDateParser::toFanfouRelativeFormat(date) : QString()));
    result.dateTimeSpans.append(span(StatusSpan::Role::Timestamp,
        date.isValid() ? FanfouDateString::toShortDayAndTimeString(date) : QString()));
}

void StatusParser::parseSource(StatusTextSpan& result) const
{
    // The prefix always comes first. The client line's anchors become source links, and its other
    // nodes become plain spans.
    result.sourceSpans.append(span(StatusSpan::Role::Timestamp, AppTexts::statusViaPrefix()));
    const HtmlFragment& source = parsedSource(m_item.status().source.value_or(QString()));
    for (const HtmlFragment::Node& node : source.nodes()) {
        if (node.kind == HtmlFragment::Node::Kind::Anchor)
            result.sourceSpans.append(span(StatusSpan::Role::SourceLink, node.text, node.href));
        else
            result.sourceSpans.append(span(StatusSpan::Role::Timestamp, node.text));
    }
}

void StatusParser::parseEmbeddedRepost(StatusTextSpan& result, bool classicMode) const
{
    const StatusListItem* repostItem = m_item.repostItem();
    if (!repostItem)
        return;
    // The embedded status draws two steps smaller, never below zero; for example, delta 3 gives 1
    // and delta 1 gives 0.
    StatusParser repostParser(*repostItem, std::max(0.0, m_fontSizeDelta - 2));
    result.repostTextSpan = std::make_shared<const StatusTextSpan>(repostParser.parseWhole(classicMode));
    if (result.repostSpans.isEmpty())
        return;

    // The last level repeats the embedded status, which is shown in full.
    const StatusSpan& lastLevel = result.repostSpans.last();
    // The level's first child is its author's mention, so it is skipped; trailing 」 marks and
    // white space are removed.
    const QString repeated = withoutClosingQuotes(plainTextOf(lastLevel.children.mid(1)));
    const QString embedded = plainTextOf(result.repostTextSpan->contentSpans);
    // Example: a level reading "hello" against an embedded "hello world" matches, so the level is
    // dropped. Comparing without white space lets "hel lo" match as well.
    if (embedded.startsWith(repeated)
        || withoutWhiteSpace(embedded).startsWith(withoutWhiteSpace(repeated))) {
        result.repostSpans.removeLast();
        return;
    }
    // One event of three lines: each event costs a stack trace.
    logger().debug(QStringLiteral("repost %1\nlast plainText %2\nlast %3")
                       .arg(embedded, lastLevel.toPlainText(), repeated));
}

} // namespace tavlo
