#pragma once

#include "common/OrderedJsonObject.h"
#include "data/models/TrendSearch.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantList>

namespace tavlo {

// The service's trending searches at one moment. Compared by value.
struct Trends {
    Q_GADGET
    Q_PROPERTY(QVariantList trends READ trendsValue CONSTANT)
    Q_PROPERTY(QString asOf MEMBER asOf CONSTANT)

public:
    QList<TrendSearch> trends;
    QString asOf;

    static Trends fromJson(const QJsonObject& json);
    OrderedJsonObject toJson() const;

    QVariantList trendsValue() const;

    bool operator==(const Trends&) const = default;
};

} // namespace tavlo
