#pragma once

#include "core/errors/StoreFailure.h"
#include "data/store/SecureStore.h"

#include <QMap>

namespace tavlo {

// A secret store in memory for tests. While locked, every operation fails as
// a locked Secret Service does; with readsFail only reads fail.
class FakeSecureStore : public SecureStore {
public:
    QMap<QString, QString> items;
    bool locked = false;
    bool readsFail = false;
    int reads = 0;
    int writes = 0;

    QCoro::Task<std::optional<QString>> read(QString key) override
    {
        ++reads;
        failWhenLocked();
        if (readsFail)
            throw StoreFailure(QStringLiteral("the item cannot be read"));
        const auto it = items.constFind(key);
        co_return it == items.cend() ? std::nullopt : std::optional<QString>(*it);
    }

    QCoro::Task<> write(QString key, QString value) override
    {
        failWhenLocked();
        ++writes;
        items.insert(key, value);
        co_return;
    }

    QCoro::Task<> remove(QString key) override
    {
        failWhenLocked();
        items.remove(key);
        co_return;
    }

private:
    void failWhenLocked() const
    {
        if (locked)
            throw StoreFailure(QStringLiteral("the collection is locked"), StoreFailure::Cause::Locked);
    }
};

} // namespace tavlo
