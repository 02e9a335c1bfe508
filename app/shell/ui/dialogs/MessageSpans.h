#pragma once

#include "logic/parser/StatusSpan.h"

namespace tavlo {

// Plain text (an alert's message) as status spans: the web links in it
// become link spans, everything else content, so it is drawn and tapped
// like status text.
QList<StatusSpan> messageSpans(const QString& text);

} // namespace tavlo
