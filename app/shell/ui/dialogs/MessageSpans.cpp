/*
 * Cuts text around each http or https match into alternating content and link spans, and each
 * link's href is the matched text itself.
 */
#include "shell/ui/dialogs/MessageSpans.h"

#include <QRegularExpression>

namespace tavlo {

QList<StatusSpan> messageSpans(const QString& text)
{
    // A link runs up to the first whitespace, angle bracket or double quote, so a trailing full
    // stop or comma stays inside it.
    static const QRegularExpression webLink(QStringLiteral(R"(https?://[^\s<>"]+)"));
    QList<StatusSpan> spans;
    auto add = [&spans](StatusSpan::Role role, const QString& piece, const QString& href) {
        if (piece.isEmpty())
            return;
        StatusSpan span;
        span.role = role;
        span.text = piece;
        span.href = href;
        spans.append(span);
    };
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : webLink.globalMatch(text)) {
        add(StatusSpan::Role::Content, text.mid(from, match.capturedStart() - from), {});
        add(StatusSpan::Role::Link, match.captured(), match.captured());
        from = match.capturedEnd();
    }
    add(StatusSpan::Role::Content, text.mid(from), {});
    return spans;
}

} // namespace tavlo
