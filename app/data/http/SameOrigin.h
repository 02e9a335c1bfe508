#pragma once

#include <QUrl>

namespace tavlo {

// Same scheme, host and port (the default port of the scheme when none is given).
bool isSameOrigin(const QUrl& a, const QUrl& b);

} // namespace tavlo
