/*
 * Parses HTML text with Gumbo and flattens the top-level children of its body into text and
 * element nodes. Input with at most kMaxElements tag openings is parsed as written. Larger input
 * first loses its tags through withoutTags and is parsed only to decode entities, giving at most
 * one text node. The Gumbo output is owned by a unique pointer whose deleter keeps a pointer to
 * the options used for parsing, so those options must outlive the output.
 */
#include "logic/parser/HtmlFragment.h"

#include <gumbo.h>

#include <memory>
#include <vector>

namespace tavlo {

namespace {

struct GumboOutputDeleter {
    const GumboOptions* options;
    void operator()(GumboOutput* output) const { gumbo_destroy_output(options, output); }
};

const GumboNode* bodyOf(const GumboOutput& output)
{
    // Gumbo wraps any input in html, head and body elements, so the body is looked for among the
    // root's children.
    if (!output.root || output.root->type != GUMBO_NODE_ELEMENT)
        return nullptr;
    const GumboVector& children = output.root->v.element.children;
    for (unsigned int i = 0; i < children.length; ++i) {
        const auto* child = static_cast<const GumboNode*>(children.data[i]);
        if (child->type == GUMBO_NODE_ELEMENT && child->v.element.tag == GUMBO_TAG_BODY)
            return child;
    }
    return nullptr;
}

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool isText(const GumboNode& node)
{
    return node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_WHITESPACE
        || node.type == GUMBO_NODE_CDATA;
}

bool isElement(const GumboNode& node)
{
    return node.type == GUMBO_NODE_ELEMENT || node.type == GUMBO_NODE_TEMPLATE;
}

// All text below an element, in document order, without recursion so that
// deeply nested markup cannot exhaust the stack.
QString textContent(const GumboNode& element)
{
    QByteArray text;
    // Each entry holds an element and the index of its next child to visit.
    std::vector<std::pair<const GumboNode*, unsigned int>> stack {{&element, 0}};
    while (!stack.empty()) {
        // The bound references are used only before emplace_back, which may move the stack's
        // storage.
        auto& [node, next] = stack.back();
        const GumboVector& children = node->v.element.children;
        if (next == children.length) {
            stack.pop_back();
            continue;
        }
        const auto* child = static_cast<const GumboNode*>(children.data[next++]);
        if (isText(*child))
            text.append(child->v.text.text);
        else if (isElement(*child))
            stack.emplace_back(child, 0);
    }
    return QString::fromUtf8(text);
}

QString attribute(const GumboNode& element, const char* name)
{
    const GumboAttribute* found = gumbo_get_attribute(&element.v.element.attributes, name);
    return found ? QString::fromUtf8(found->value) : QString();
}

// What follows a "<" that opens a tag, an end tag, a comment or a declaration.
bool opensMarkup(QChar next)
{
    return isAsciiLetter(next) || next == QLatin1Char('/') || next == QLatin1Char('!')
        || next == QLatin1Char('?');
}

bool hasMoreElementsThan(const QString& html, int bound)
{
    int elements = 0;
    // Only a "<" followed by a letter counts, as a start tag; end tags, comments and a bare "<" do
    // not. Example with bound 1: "<b>x</b><i>" counts two start tags and answers true.
    for (qsizetype i = html.indexOf(QLatin1Char('<')); i >= 0 && i + 1 < html.size();
         i = html.indexOf(QLatin1Char('<'), i + 1)) {
        if (isAsciiLetter(html.at(i + 1)) && ++elements > bound)
            return true;
    }
    return false;
}

// The text between the tags, with every "<" left in it escaped, so that
// parsing it makes no element but still decodes its entities.
QString withoutTags(const QString& html)
{
    QString text;
    text.reserve(html.size());
    for (qsizetype i = 0; i < html.size(); ++i) {
        const QChar c = html.at(i);
        if (c != QLatin1Char('<')) {
            text.append(c);
        } else if (i + 1 < html.size() && opensMarkup(html.at(i + 1))) {
            // An unterminated tag runs to the end, as for the parser.
            i = html.indexOf(QLatin1Char('>'), i + 1);
            if (i < 0)
                break;
        } else {
            // Example: "a < b" becomes "a &lt; b", which the parser decodes back to "a < b" as
            // text.
            text.append(QLatin1String("&lt;"));
        }
    }
    return text;
}

using GumboOutputPointer = std::unique_ptr<GumboOutput, GumboOutputDeleter>;

GumboOutputPointer parseDocument(const QByteArray& utf8, const GumboOptions& options)
{
    return GumboOutputPointer(
        gumbo_parse_with_options(&options, utf8.constData(), size_t(utf8.size())), {&options});
}

} // namespace

HtmlFragment HtmlFragment::parse(const QString& html)
{
    HtmlFragment fragment;
    GumboOptions options = kGumboDefaultOptions;
    // A max_errors of 0 makes Gumbo record no parse errors.
    options.max_errors = 0;

    if (hasMoreElementsThan(html, kMaxElements)) {
        const GumboOutputPointer output = parseDocument(withoutTags(html).toUtf8(), options);
        const GumboNode* body = output ? bodyOf(*output) : nullptr;
        if (body) {
            const QString text = textContent(*body);
            // Empty text gives no node, so the fragment stays empty.
            if (!text.isEmpty())
                fragment.m_nodes.append({Node::Kind::Text, text, {}, {}});
        }
        return fragment;
    }

    const GumboOutputPointer output = parseDocument(html.toUtf8(), options);
    const GumboNode* body = output ? bodyOf(*output) : nullptr;
    if (!body)
        return fragment;

    const GumboVector& children = body->v.element.children;
    fragment.m_nodes.reserve(children.length);
    for (unsigned int i = 0; i < children.length; ++i) {
        const auto* child = static_cast<const GumboNode*>(children.data[i]);
        if (isText(*child)) {
            // Whitespace and CDATA nodes become text nodes as well.
            fragment.m_nodes.append({Node::Kind::Text, QString::fromUtf8(child->v.text.text), {}, {}});
        } else if (isElement(*child)) {
            // Only an "a" element becomes an anchor. Every other element, including a template,
            // becomes OtherElement and carries its text and the two attributes.
            const bool anchor = child->v.element.tag == GUMBO_TAG_A;
            fragment.m_nodes.append({anchor ? Node::Kind::Anchor : Node::Kind::OtherElement,
                textContent(*child), attribute(*child, "class"), attribute(*child, "href")});
        }
    }
    return fragment;
}

} // namespace tavlo
