/*
 * Wraps a status in a shared Data block, so copies are cheap and share the values derived from it.
 * The constructor derives the repost item and the coordinates up front. parsedText is parsed on
 * its first call and cached in the shared block, so every copy sees the cached result.
 */
#include "logic/timeline/StatusListItem.h"

#include "logic/filter/FilterState.h"

#include <QUuid>

namespace tavlo {

struct StatusListItem::Data {
    QString key;
    Status status;
    bool isGap = false;
    // Holds the repost's own item, built recursively and owned by this block.
    std::unique_ptr<const StatusListItem> repostItem;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<HtmlFragment> parsedText;
};

namespace {

std::optional<double> coordinate(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

QString withoutPendingReviewMarks(QString text)
{
    static const QString pendingReview = QStringLiteral("【审核中】");
    // Trailing marks are removed repeatedly, so text ending in two marks loses both; marks
    // elsewhere in the text stay.
    while (text.endsWith(pendingReview))
        text.chop(pendingReview.size());
    return text;
}

} // namespace

StatusListItem::StatusListItem()
    : d(std::make_shared<Data>())
{
}

StatusListItem::StatusListItem(Status status, bool isGap)
    : d(std::make_shared<Data>())
{
    // Each constructed item gets a fresh key, so two items built from one status differ.
    d->key = QUuid::createUuid().toString(QUuid::WithoutBraces);
    d->isGap = isGap;
    // The repost status and the location are read here, before the status is moved into d below.
    if (status.repostStatus)
        d->repostItem = std::make_unique<const StatusListItem>(*status.repostStatus);
    if (status.location) {
        const QStringList parts = status.location->split(u',');
        // Example: "39.9,116.4" gives both values; "39.9,x" gives latitude only; "1,2,3" gives
        // neither.
        if (parts.size() == 2) {
            d->latitude = coordinate(parts.at(0));
            d->longitude = coordinate(parts.at(1));
        }
    }
    d->status = std::move(status);
}

const QString& StatusListItem::key() const
{
    return d->key;
}
const Status& StatusListItem::status() const
{
    return d->status;
}
bool StatusListItem::isGap() const
{
    return d->isGap;
}
const StatusListItem* StatusListItem::repostItem() const
{
    return d->repostItem.get();
}
std::optional<double> StatusListItem::latitude() const
{
    return d->latitude;
}
std::optional<double> StatusListItem::longitude() const
{
    return d->longitude;
}

const HtmlFragment& StatusListItem::parsedText() const
{
    // This can be written from a const method because d points to non-const Data.
    if (!d->parsedText)
        d->parsedText = HtmlFragment::parse(withoutPendingReviewMarks(d->status.text.value_or(QString())));
    return *d->parsedText;
}

std::optional<FilterType> StatusListItem::filter(const FilterState& filters) const
{
    return filters.decide(d->status);
}

QVariant StatusListItem::repostItemValue() const
{
    return d->repostItem ? QVariant::fromValue(*d->repostItem) : QVariant();
}

QVariant StatusListItem::latitudeValue() const
{
    return d->latitude ? QVariant(*d->latitude) : QVariant();
}

QVariant StatusListItem::longitudeValue() const
{
    return d->longitude ? QVariant(*d->longitude) : QVariant();
}

} // namespace tavlo
