#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

namespace tavlo {

// One piece of parsed status text: plain text with the role that decides its
// style and tap, or an icon, or a group of spans. Text and href are plain
// strings from the parser, never markup; markup is the one form a rich-text
// Text item may draw, with both escaped.
class StatusSpan {
    Q_GADGET
    Q_PROPERTY(Role role MEMBER role CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(QString href MEMBER href CONSTANT)
    Q_PROPERTY(double fontSizeDelta MEMBER fontSizeDelta CONSTANT)
    Q_PROPERTY(QVariantList children READ childrenValue CONSTANT)
    Q_PROPERTY(QString markup READ toMarkup CONSTANT)

public:
    enum class Role {
        // The author's name; a tap opens the profile whose user id is href.
        UserInfo,
        // Plain text, no tap.
        Content,
        // A mentioned user; a tap follows href.
        Mentions,
        // A tag; a tap follows href.
        Tag,
        // A link; a tap follows href.
        Link,
        // The times and the client line's text, no tap.
        Timestamp,
        // A link in the client line: timestamp style in the link colour; a
        // tap follows href.
        SourceLink,
        // Icons, drawn in the size and colour of the indicator style.
        RepostIcon,
        ReplyIcon,
        LocationIcon,
        // No text of its own: its children are one repost level.
        Group,
    };
    Q_ENUM(Role)

    Role role = Role::Content;
    QString text;
    QString href;
    // Added to the style's font size: smaller inside repost levels.
    double fontSizeDelta = 0;
    QList<StatusSpan> children;

    bool isIcon() const
    {
        return role == Role::RepostIcon || role == Role::ReplyIcon || role == Role::LocationIcon;
    }
    // The text with that of all children, icons left out.
    QString toPlainText() const;
    // The text with that of all children as styled text: escaped, line
    // breaks kept, a span with an href as a link to it; icons left out.
    QString toMarkup() const;

    QVariantList childrenValue() const;
};

// The spans' text, icons left out.
QString plainTextOf(const QList<StatusSpan>& spans);
QString markupOf(const QList<StatusSpan>& spans);
QVariantList spansValue(const QList<StatusSpan>& spans);

} // namespace tavlo

Q_DECLARE_METATYPE(tavlo::StatusSpan)
