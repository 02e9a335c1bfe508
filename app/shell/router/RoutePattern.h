#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace tavlo {

// A route's path: literal segments and parameters, written "/album/:userId".
// A parameter may be limited to alternatives, ":word(settings|login)". A
// relative pattern ("userProfile") continues its parent's path.
class RoutePattern {
public:
    explicit RoutePattern(const QString& pattern = {});

    // Matches the leading segments of a path (split on "/", percent-decoded);
    // the parameters and the number of segments used, or none.
    struct Match {
        QHash<QString, QString> parameters;
        int segmentCount = 0;
    };
    std::optional<Match> matchPrefix(const QStringList& segments, int from) const;

    const QString& text() const { return m_text; }
    bool isAbsolute() const { return m_text.startsWith(u'/'); }

private:
    struct Segment {
        QString literal;
        QString parameter;
        // Empty: any non-empty segment.
        QStringList alternatives;
    };

    QString m_text;
    QList<Segment> m_segments;
};

} // namespace tavlo
