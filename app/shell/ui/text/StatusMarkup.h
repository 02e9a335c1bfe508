#pragma once

#include "logic/parser/StatusSpan.h"

#include <QList>
#include <QString>

namespace tavlo {

struct StatusTextStyles;

// Status text as the markup a rich-text item draws, built from the parser's
// spans: every text escaped, each in its kind's font and colour, the icons
// as images of our icon provider. A tappable span links to "span:N", N its
// index in `targets`, so a tap names a span and never a URL of the service.
struct StatusMarkup {
    QString html;
    QList<StatusSpan> targets;

    static QString linkTo(qsizetype index);
    // The index named by a "span:N" link; -1 for anything else.
    static qsizetype indexOf(const QString& link);

    // `hovered` is the index of the span under the pointer (-1 for none);
    // without `tappable` no span links anywhere.
    static StatusMarkup build(
        const QList<StatusSpan>& spans, const StatusTextStyles& styles, qsizetype hovered, bool tappable);
};

} // namespace tavlo
