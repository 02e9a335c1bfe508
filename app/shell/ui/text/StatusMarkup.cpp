/*
 * Builds the HTML for status text by walking the spans depth first. Each icon becomes an image
 * from the icon provider, and each non-empty text an escaped span with inline font and colour.
 * Linked spans are wrapped in "span:N" and appended to targets at the same moment, so N always
 * equals the target's index. The wrapper div keeps whitespace and sets the line height, and
 * indexOf reverses linkTo.
 */
#include "shell/ui/text/StatusMarkup.h"

#include "shell/ui/text/StatusTextStyles.h"

namespace tavlo {

namespace {

const QString linkPrefix = QStringLiteral("span:");

// Only these five roles can link, and only when they carry an href.
bool followsTaps(const StatusSpan& span)
{
    using Role = StatusSpan::Role;
    switch (span.role) {
    case Role::UserInfo:
    case Role::Mentions:
    case Role::Tag:
    case Role::Link:
    case Role::SourceLink:
        return !span.href.isEmpty();
    default:
        return false;
    }
}

// Every role other than the repost and reply icons draws the location icon.
QString iconName(StatusSpan::Role role)
{
    switch (role) {
    case StatusSpan::Role::RepostIcon:
        return QStringLiteral("repost");
    case StatusSpan::Role::ReplyIcon:
        return QStringLiteral("reply");
    default:
        return QStringLiteral("location");
    }
}

class Builder {
public:
    Builder(const StatusTextStyles& styles, qsizetype hovered, bool tappable)
        : m_styles(styles)
        , m_hovered(hovered)
        , m_tappable(tappable)
    {
    }

    void add(const QList<StatusSpan>& spans)
    {
        // A span's own icon or text comes before its children. The children recurse through the
        // same builder, so link numbering continues across depths.
        for (const StatusSpan& span : spans) {
            if (span.isIcon())
                addIcon(span);
            else if (!span.text.isEmpty())
                addText(span);
            add(span.children);
        }
    }

    StatusMarkup result()
    {
        // With a contentLineHeight of 1.375 this writes 138%.
        return {QStringLiteral("<div style=\"white-space:pre-wrap;line-height:%1%\">%2</div>")
                    .arg(qRound(m_styles.contentLineHeight * 100))
                    .arg(m_html),
            m_targets};
    }

private:
    void addIcon(const StatusSpan& span)
    {
        const StatusTextStyles::Look look = m_styles.lookOf(span.role);
        const int side = qRound(look.font.pixelSize() + span.fontSizeDelta);
        // The colour name is percent-encoded because its '#' would otherwise end the URL's path.
        // Width and height share the same rounded side, so the icon is square.
        m_html
            += QStringLiteral("<img src=\"image://icon/%1?color=%2\" width=\"%3\" height=\"%3\">")
                   .arg(iconName(span.role), QString::fromLatin1(QUrl::toPercentEncoding(look.color.name())))
                   .arg(side);
    }

    void addText(const StatusSpan& span)
    {
        const StatusTextStyles::Look look = m_styles.lookOf(span.role);
        const bool linked = m_tappable && followsTaps(span);
        // The number of links so far is the index this span is about to get, so it is compared
        // with the hovered index.
        const bool hovered = linked && m_targets.size() == m_hovered;
        QString style = QStringLiteral("font-size:%1px;font-weight:%2")
                            .arg(look.font.pixelSize() + span.fontSizeDelta)
                            .arg(look.font.weight());
        // An invalid colour leaves the span in the item's own text colour.
        if (look.color.isValid())
            style += QStringLiteral(";color:%1").arg(look.color.name());
        // An explicit none removes rich text's default link underline everywhere except on the
        // hovered link.
        if (linked)
            style += hovered ? QStringLiteral(";text-decoration:underline")
                             : QStringLiteral(";text-decoration:none");
        const QString text
            = QStringLiteral("<span style=\"%1\">%2</span>").arg(style, span.text.toHtmlEscaped());
        if (!linked) {
            m_html += text;
            return;
        }
        // The number is taken before the append, so the first link is span:0.
        m_html += QStringLiteral("<a href=\"%1\">%2</a>").arg(StatusMarkup::linkTo(m_targets.size()), text);
        m_targets.append(span);
    }

    const StatusTextStyles& m_styles;
    qsizetype m_hovered;
    bool m_tappable;
    QString m_html;
    QList<StatusSpan> m_targets;
};

} // namespace

QString StatusMarkup::linkTo(qsizetype index)
{
    return linkPrefix + QString::number(index);
}

qsizetype StatusMarkup::indexOf(const QString& link)
{
    if (!link.startsWith(linkPrefix))
        return -1;
    bool ok = false;
    // "span:2" gives 2, while "span:x" and "span:-1" give -1.
    const qsizetype index = link.mid(linkPrefix.size()).toLongLong(&ok);
    return ok && index >= 0 ? index : -1;
}

StatusMarkup StatusMarkup::build(
    const QList<StatusSpan>& spans, const StatusTextStyles& styles, qsizetype hovered, bool tappable)
{
    Builder builder(styles, hovered, tappable);
    builder.add(spans);
    return builder.result();
}

} // namespace tavlo
