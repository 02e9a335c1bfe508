#pragma once

#include "common/OrderedJsonObject.h"
#include "data/models/StatusPhoto.h"
#include "data/models/UserProfile.h"

#include <QJsonObject>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

namespace tavlo {

// One status as the service sends it. Its text stays the service's HTML until
// the status parser reads it; created_at stays the service's date text. The
// text and the client line are service HTML, so QML never sees them: it draws
// the parser's spans.
struct Status {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(qint64 rawId MEMBER rawId CONSTANT)
    Q_PROPERTY(QVariant createdAt READ createdAtValue CONSTANT)
    Q_PROPERTY(QVariant favorited READ favoritedValue CONSTANT)
    Q_PROPERTY(QVariant isSelf READ isSelfValue CONSTANT)
    Q_PROPERTY(QVariant location READ locationValue CONSTANT)
    Q_PROPERTY(QVariant inReplyToStatusId READ inReplyToStatusIdValue CONSTANT)
    Q_PROPERTY(QVariant inReplyToStatus READ inReplyToStatusValue CONSTANT)
    Q_PROPERTY(QVariant inReplyToUserId READ inReplyToUserIdValue CONSTANT)
    Q_PROPERTY(QVariant inReplyToScreenName READ inReplyToScreenNameValue CONSTANT)
    Q_PROPERTY(QVariant repostStatusId READ repostStatusIdValue CONSTANT)
    Q_PROPERTY(QVariant repostStatus READ repostStatusValue CONSTANT)
    Q_PROPERTY(QVariant repostUserId READ repostUserIdValue CONSTANT)
    Q_PROPERTY(QVariant repostScreenName READ repostScreenNameValue CONSTANT)
    Q_PROPERTY(tavlo::UserProfile user MEMBER user CONSTANT)
    Q_PROPERTY(QVariant photo READ photoValue CONSTANT)

public:
    // The service's id, kept as text whatever JSON type it arrives as; null
    // when the service sent none.
    QString id;
    // The numeric id that orders statuses and removes duplicates.
    qint64 rawId = 0;
    std::optional<QString> text;
    std::optional<QString> createdAt;
    std::optional<QString> source;
    std::optional<bool> favorited;
    std::optional<bool> isSelf;
    std::optional<QString> location;
    std::optional<QString> inReplyToStatusId;
    std::shared_ptr<const Status> inReplyToStatus;
    std::optional<QString> inReplyToUserId;
    std::optional<QString> inReplyToScreenName;
    std::optional<QString> repostStatusId;
    std::shared_ptr<const Status> repostStatus;
    std::optional<QString> repostUserId;
    std::optional<QString> repostScreenName;
    UserProfile user;
    std::optional<StatusPhoto> photo;

    // Service answers decode with the default origin, which never reads a
    // photo's local file path; only the app's own drafts use LocalStore.
    static Status fromJson(
        const QJsonObject& json, StatusPhoto::Origin photoOrigin = StatusPhoto::Origin::Service);
    OrderedJsonObject toJson() const;

    QVariant createdAtValue() const;
    QVariant favoritedValue() const;
    QVariant isSelfValue() const;
    QVariant locationValue() const;
    QVariant inReplyToStatusIdValue() const;
    QVariant inReplyToStatusValue() const;
    QVariant inReplyToUserIdValue() const;
    QVariant inReplyToScreenNameValue() const;
    QVariant repostStatusIdValue() const;
    QVariant repostStatusValue() const;
    QVariant repostUserIdValue() const;
    QVariant repostScreenNameValue() const;
    QVariant photoValue() const;
};

} // namespace tavlo
