#pragma once

#include <QList>
#include <QString>

namespace tavlo {

// The top-level nodes of the body of an HTML text, parsed leniently as a
// whole document and reduced to what status text needs: text, and elements
// with their text content and the attributes "class" and "href". Nothing of
// the markup itself survives, so it can never reach a rich-text renderer.
class HtmlFragment {
public:
    struct Node {
        enum class Kind { Text, Anchor, OtherElement };
        Kind kind = Kind::Text;
        // A text node's text, or all text inside an element.
        QString text;
        // Empty when the element has no such attribute.
        QString classAttribute;
        QString href;
    };

    // Markup with more elements is not parsed as HTML: the parser's time
    // grows with the number of elements times their nesting depth. No status
    // comes near this many.
    static constexpr int kMaxElements = 1000;

    HtmlFragment() = default;

    // Never fails: malformed markup is repaired the way browsers do, and
    // markup with more than kMaxElements elements becomes one text node
    // holding its text without tags, entities decoded.
    static HtmlFragment parse(const QString& html);

    const QList<Node>& nodes() const { return m_nodes; }

private:
    QList<Node> m_nodes;
};

} // namespace tavlo
