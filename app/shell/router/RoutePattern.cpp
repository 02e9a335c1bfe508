/*
 * Parses a route path into literal and parameter segments once, then matches those segments
 * against the leading segments of a location.
 */
#include "shell/router/RoutePattern.h"

namespace tavlo {

RoutePattern::RoutePattern(const QString& pattern)
    : m_text(pattern)
{
    const QStringList parts = pattern.split(u'/', Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        Segment segment;
        // ":word(settings|login)" gives parameter "word" and alternatives ["settings", "login"];
        // without a closing parenthesis, everything after the colon is the name.
        if (part.startsWith(u':')) {
            const qsizetype open = part.indexOf(u'(');
            if (open > 0 && part.endsWith(u')')) {
                segment.parameter = part.mid(1, open - 1);
                segment.alternatives = part.mid(open + 1, part.size() - open - 2).split(u'|');
            } else {
                segment.parameter = part.mid(1);
            }
        } else {
            segment.literal = part;
        }
        m_segments.append(segment);
    }
}

std::optional<RoutePattern::Match> RoutePattern::matchPrefix(const QStringList& segments, int from) const
{
    // A pattern longer than the remaining segments fails at once, so the loop can index freely.
    // Example: "/album/:userId" on ["album", "42"] from 0 gives {userId: "42"} and a count of 2.
    if (from + m_segments.size() > segments.size())
        return std::nullopt;
    Match match;
    for (int i = 0; i < m_segments.size(); ++i) {
        const Segment& segment = m_segments.at(i);
        const QString& actual = segments.at(from + i);
        if (segment.parameter.isEmpty()) {
            if (actual != segment.literal)
                return std::nullopt;
            continue;
        }
        if (actual.isEmpty() || (!segment.alternatives.isEmpty() && !segment.alternatives.contains(actual)))
            return std::nullopt;
        match.parameters.insert(segment.parameter, actual);
    }
    match.segmentCount = int(m_segments.size());
    return match;
}

} // namespace tavlo
