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
    std::vector<std::pair<const GumboNode*, unsigned int>> stack {{&element, 0}};
    while (!stack.empty()) {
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

} // namespace

HtmlFragment HtmlFragment::parse(const QString& html)
{
    HtmlFragment fragment;
    if (html.size() > kMaxParsedLength) {
        fragment.m_nodes.append({Node::Kind::Text, html, {}, {}});
        return fragment;
    }

    const QByteArray utf8 = html.toUtf8();
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;
    const std::unique_ptr<GumboOutput, GumboOutputDeleter> output(
        gumbo_parse_with_options(&options, utf8.constData(), size_t(utf8.size())), {&options});
    const GumboNode* body = output ? bodyOf(*output) : nullptr;
    if (!body)
        return fragment;

    const GumboVector& children = body->v.element.children;
    fragment.m_nodes.reserve(children.length);
    for (unsigned int i = 0; i < children.length; ++i) {
        const auto* child = static_cast<const GumboNode*>(children.data[i]);
        if (isText(*child)) {
            fragment.m_nodes.append({Node::Kind::Text, QString::fromUtf8(child->v.text.text), {}, {}});
        } else if (isElement(*child)) {
            const bool anchor = child->v.element.tag == GUMBO_TAG_A;
            fragment.m_nodes.append({anchor ? Node::Kind::Anchor : Node::Kind::OtherElement,
                textContent(*child), attribute(*child, "class"), attribute(*child, "href")});
        }
    }
    return fragment;
}

} // namespace tavlo
