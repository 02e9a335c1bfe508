/*
 * Writes a timeline as lines of tab-separated fields: the source and title from the first entry's
 * feed, the reload date, then each entry with its statuses. Each text field goes through
 * printable, so a tab or line break inside it cannot split a line.
 */
#include "TimelineDump.h"

#include "common/ControlEscapes.h"

namespace tavlo {

namespace {

QString printable(const QString& text)
{
    return escapedControls(text, LineBreaks::Escaped);
}

} // namespace

QString timelineDumpText(const BrowseTimeline& timeline)
{
    QString text;
    // With no entries, only the reload-after line is written.
    if (!timeline.entries.isEmpty()) {
        const BrowseFeed& feed = timeline.entries.first().feed;
        text += QStringLiteral("source\t%1\t%2\t%3\n")
                    .arg(printable(feed.accountId), widgetSourceKindText(feed.kind), printable(feed.value));
        text += QStringLiteral("title\t%1\n").arg(printable(feed.title));
    }
    // Dates are written in UTC in ISO form.
    text += QStringLiteral("reload-after\t%1\n").arg(timeline.reloadAfter.toUTC().toString(Qt::ISODate));
    for (const BrowseEntry& entry : timeline.entries) {
        text += QStringLiteral("entry\t%1\n").arg(entry.date.toUTC().toString(Qt::ISODate));
        for (const BrowseStatus& status : entry.statuses) {
            text += QStringLiteral("\t%1\t%2\t%3\t%4\t%5\n")
                        .arg(printable(status.id), printable(status.userId), printable(status.name),
                            printable(status.photo), printable(status.text));
        }
    }
    return text;
}

} // namespace tavlo
