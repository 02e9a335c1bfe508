#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>

namespace tavlo {

// The user's secret store: small text items under a key. Every failure,
// a locked or unreachable store included, throws StoreFailure; a missing item
// is not a failure.
class SecureStore {
public:
    virtual ~SecureStore() = default;

    // The item's text, or none when there is no such item.
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    virtual QCoro::Task<> write(QString key, QString value) = 0;
    // Removing an item that does not exist succeeds.
    virtual QCoro::Task<> remove(QString key) = 0;
};

} // namespace tavlo
