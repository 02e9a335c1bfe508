#pragma once

#include "common/OrderedJsonObject.h"

#include <QHashFunctions>
#include <QJsonObject>
#include <QString>

namespace tavlo {

// A search the user saved on the service.
struct SavedSearch {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString query MEMBER query CONSTANT)
    Q_PROPERTY(QString createdAt MEMBER createdAt CONSTANT)

public:
    qint64 id = 0;
    QString name;
    QString query;
    QString createdAt;

    static SavedSearch fromJson(const QJsonObject& json);
    OrderedJsonObject toJson() const;

    bool operator==(const SavedSearch&) const = default;
};

// The exclusive-or of the four fields' hashes.
size_t qHash(const SavedSearch& search, size_t seed = 0) noexcept;

} // namespace tavlo
