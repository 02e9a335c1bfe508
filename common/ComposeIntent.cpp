/*
 * Builds the compose link once and hands it to a caller-supplied opener, doing nothing when none
 * is given.
 */
#include "common/ComposeIntent.h"

namespace tavlo {

const QUrl& composeURL()
{
    static const QUrl url(QStringLiteral("fluttertavlo://x-callback-url/compose"));
    return url;
}

void ComposeIntent::perform(const std::function<void(const QUrl&)>& openUrl) const
{
    if (openUrl)
        openUrl(composeURL());
}

} // namespace tavlo
