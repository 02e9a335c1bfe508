/*
 * Declares a trending search as three strings, compared by value and hashable through the free
 * qHash.
 */
#pragma once

#include "common/OrderedJsonObject.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QString>

namespace tavlo {

// One trending search.
struct TrendSearch {
    // With the CONSTANT properties, Q_GADGET lets QML read these fields from the QVariant that
    // Trends wraps each search in.
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString query MEMBER query CONSTANT)
    Q_PROPERTY(QString url MEMBER url CONSTANT)

public:
    QString name;
    QString query;
    QString url;

    static TrendSearch fromJson(const QJsonObject& json);
    OrderedJsonObject toJson() const;

    bool operator==(const TrendSearch&) const = default;
};

// The exclusive-or of the three fields' hashes.
size_t qHash(const TrendSearch& search, size_t seed = 0) noexcept;

} // namespace tavlo
