#pragma once

#include "common/OrderedJsonObject.h"

#include <QJsonObject>
#include <QString>
#include <QVariant>

#include <optional>

namespace tavlo {

// The photo of a status: the service's URLs, or for a draft the local file.
struct StatusPhoto {
    Q_GADGET
    Q_PROPERTY(QVariant largeUrl READ largeUrlValue CONSTANT)
    Q_PROPERTY(QVariant imageUrl READ imageUrlValue CONSTANT)
    Q_PROPERTY(QVariant url READ urlValue CONSTANT)
    Q_PROPERTY(QVariant thumbUrl READ thumbUrlValue CONSTANT)
    Q_PROPERTY(QVariant filePath READ filePathValue CONSTANT)

public:
    // Whether "filepath" may be read. A path to a local file must never come
    // from the service, only from the app's own stored drafts.
    enum class Origin { Service, LocalStore };

    std::optional<QString> largeUrl;
    std::optional<QString> imageUrl;
    std::optional<QString> url;
    std::optional<QString> thumbUrl;
    std::optional<QString> filePath;

    static StatusPhoto fromJson(const QJsonObject& json, Origin origin = Origin::Service);
    OrderedJsonObject toJson() const;

    QVariant largeUrlValue() const;
    QVariant imageUrlValue() const;
    QVariant urlValue() const;
    QVariant thumbUrlValue() const;
    QVariant filePathValue() const;

    bool operator==(const StatusPhoto&) const = default;
};

} // namespace tavlo
