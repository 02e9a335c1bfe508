#pragma once

#include "data/models/Status.h"
#include "logic/parser/HtmlFragment.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

namespace tavlo {

class FilterState;
enum class FilterType;

// One entry of a status list: the status with a random key that identifies
// the row wherever a list needs a stable identity (a gap item carries the
// same status as the row above it, so the status id cannot), the gap marker,
// the item of the reposted status, and values computed once on first use.
// Copies share everything, the cached values included.
class StatusListItem {
    Q_GADGET
    Q_PROPERTY(QString key READ key CONSTANT)
    Q_PROPERTY(tavlo::Status status READ status CONSTANT)
    Q_PROPERTY(bool isGap READ isGap CONSTANT)
    Q_PROPERTY(QVariant repostItem READ repostItemValue CONSTANT)
    Q_PROPERTY(QVariant latitude READ latitudeValue CONSTANT)
    Q_PROPERTY(QVariant longitude READ longitudeValue CONSTANT)

public:
    // An empty item (no status, empty key), for containers only.
    StatusListItem();
    explicit StatusListItem(Status status, bool isGap = false);

    const QString& key() const;
    const Status& status() const;
    bool isGap() const;
    // The item of the status's repost_status; null when it has none.
    const StatusListItem* repostItem() const;

    // The status text without a trailing run of "【审核中】", parsed as HTML
    // on first use and kept.
    const HtmlFragment& parsedText() const;

    // The status's location when it is "latitude,longitude"; both absent
    // otherwise, and each absent when its part is not a number.
    std::optional<double> latitude() const;
    std::optional<double> longitude() const;

    // Whether both are copies of one item.
    bool isSameItem(const StatusListItem& other) const { return d == other.d; }

    // Why the user's filter rules hide this status, or nothing to show it.
    std::optional<FilterType> filter(const FilterState& filters) const;

    QVariant repostItemValue() const;
    QVariant latitudeValue() const;
    QVariant longitudeValue() const;

private:
    struct Data;
    std::shared_ptr<Data> d;
};

} // namespace tavlo

Q_DECLARE_METATYPE(tavlo::StatusListItem)
