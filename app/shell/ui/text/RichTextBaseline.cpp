/*
 * Measures a rich-text item's first baseline by laying the markup out in a throwaway QTextDocument
 * set up like the item's. offset() caches the result until the text or font changes.
 */
#include "shell/ui/text/RichTextBaseline.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace tavlo {

RichTextBaseline::RichTextBaseline(QObject* parent)
    : QObject(parent)
{
}

qreal RichTextBaseline::of(const QString& markup, const QFont& font)
{
    // As a Text item sets up its document: no margin, its font as the
    // default, design metrics as Qt's own text rendering uses them.
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(font);
    QTextOption option = document.defaultTextOption();
    option.setUseDesignMetrics(true);
    document.setDefaultTextOption(option);
    document.setHtml(markup);
    // Uses the widest unwrapped line as the width, so the first line holds what it would with no
    // width limit.
    document.setTextWidth(document.idealWidth());
    const QTextLayout* layout = document.firstBlock().layout();
    // Empty markup lays out no line, so this falls back to the font's ascent, as the item itself
    // reports.
    if (!layout || layout->lineCount() == 0)
        return QFontMetricsF(font).ascent();
    const QTextLine line = layout->lineAt(0);
    // Block position plus line top plus the line's own ascent, which a taller fallback face or an
    // inline image raises.
    return layout->position().y() + line.y() + line.ascent();
}

void RichTextBaseline::setText(const QString& text)
{
    if (m_text == text)
        return;
    m_text = text;
    m_dirty = true;
    emit inputChanged();
}

void RichTextBaseline::setFont(const QFont& font)
{
    if (m_font == font)
        return;
    m_font = font;
    m_dirty = true;
    emit inputChanged();
}

qreal RichTextBaseline::offset()
{
    // Recomputed lazily, only when read after an input change.
    if (m_dirty) {
        m_offset = of(m_text, m_font);
        m_dirty = false;
    }
    return m_offset;
}

} // namespace tavlo
