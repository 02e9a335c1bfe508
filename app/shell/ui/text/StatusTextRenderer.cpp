/*
 * Holds one status text's inputs (spans, styles, colours and hovered link) and turns them into
 * markup lazily. Every input change marks the markup dirty and emits markupChanged, and markup()
 * or activate() rebuild only when it is dirty. activate maps a "span:N" link back to the span it
 * was built from and routes it to the handler by role.
 */
#include "shell/ui/text/StatusTextRenderer.h"

#include "shell/ui/dialogs/MessageSpans.h"
#include "shell/ui/text/StatusTextStyles.h"

namespace tavlo {

StatusTextRenderer::StatusTextRenderer(QObject* parent)
    : QObject(parent)
{
    // A single place where every input change, including CommonTextStyle changes forwarded as
    // inputChanged, invalidates the cached markup.
    connect(this, &StatusTextRenderer::inputChanged, this, [this] {
        m_dirty = true;
        emit markupChanged();
    });
}

StatusTextRenderer::~StatusTextRenderer() = default;

void StatusTextRenderer::setSpans(const QVariantList& spans)
{
    QList<StatusSpan> values;
    values.reserve(spans.size());
    // Entries that cannot convert to StatusSpan are dropped without notice.
    for (const QVariant& span : spans) {
        if (span.canConvert<StatusSpan>())
            values.append(span.value<StatusSpan>());
    }
    setSpans(values);
}

void StatusTextRenderer::setSpans(const QList<StatusSpan>& spans)
{
    m_spans = spans;
    m_spansValue = spansValue(spans);
    emit inputChanged();
}

void StatusTextRenderer::setMessage(const QString& message)
{
    m_message = message;
    // The message is turned into spans by messageSpans and rendered like any other status text.
    setSpans(messageSpans(message));
}

void StatusTextRenderer::setTextStyles(CommonTextStyle* styles)
{
    if (m_textStyles == styles)
        return;
    // Disconnects the old styles first so their changes no longer mark this renderer dirty.
    if (m_textStyles)
        disconnect(m_textStyles, nullptr, this, nullptr);
    m_textStyles = styles;
    if (styles)
        connect(styles, &CommonTextStyle::changed, this, &StatusTextRenderer::inputChanged);
    emit inputChanged();
}

void StatusTextRenderer::setHoveredLink(const QString& link)
{
    if (m_hoveredLink == link)
        return;
    m_hoveredLink = link;
    emit inputChanged();
}

void StatusTextRenderer::setHandler(LinkActivationHandler* handler)
{
    if (m_handler == handler)
        return;
    m_handler = handler;
    emit handlerChanged();
}

void StatusTextRenderer::setColors(
    const QColor& mention, const QColor& tag, const QColor& link, const QColor& secondary)
{
    m_mentionColor = mention;
    m_tagColor = tag;
    m_linkColor = link;
    m_secondaryColor = secondary;
    emit inputChanged();
}

QString StatusTextRenderer::markup()
{
    if (m_dirty)
        rebuild();
    return m_markup.html;
}

void StatusTextRenderer::rebuild()
{
    m_dirty = false;
    StatusTextStyles styles;
    if (m_textStyles)
        styles = StatusTextStyles::from(*m_textStyles);
    styles.mentionColor = m_mentionColor;
    styles.tagColor = m_tagColor;
    styles.linkColor = m_linkColor;
    styles.secondaryColor = m_secondaryColor;
    styles.textColor = m_textColor;
    // The hovered link is mapped back to an index, and an unknown link gives -1, so nothing is
    // underlined. With m_disableOnTap set, nothing links at all.
    m_markup = StatusMarkup::build(m_spans, styles, StatusMarkup::indexOf(m_hoveredLink), !m_disableOnTap);
}

bool StatusTextRenderer::activate(const QString& link)
{
    // Rebuilds first so that the link indices match the current targets.
    if (m_dirty)
        rebuild();
    const qsizetype index = StatusMarkup::indexOf(link);
    // An unknown link returns false. A valid one returns true even with no handler.
    if (index < 0 || index >= m_markup.targets.size())
        return false;
    const StatusSpan& span = m_markup.targets.at(index);
    if (!m_handler)
        return true;
    using Role = StatusSpan::Role;
    switch (span.role) {
    case Role::UserInfo:
        m_handler->openUserProfile(span.href);
        break;
    case Role::Mentions:
    case Role::Tag:
        // Pages of the service's web site, whichever host the text names.
        m_handler->openWebPath(QUrl(span.href).path());
        break;
    default:
        m_handler->routeUrl(QUrl(span.href));
        break;
    }
    return true;
}

} // namespace tavlo
