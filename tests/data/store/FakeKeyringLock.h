#pragma once

#include "data/store/KeyringLock.h"
#include "tests/data/store/FakeSecureStore.h"

#include <memory>

namespace tavlo {

// The lock of a FakeSecureStore: unlock() answers as the user would, opening
// the store unless the prompt is dismissed; lockChanged() locks or unlocks
// it from elsewhere and announces it, as the desktop does.
class FakeKeyringLock : public KeyringLock {
public:
    explicit FakeKeyringLock(std::shared_ptr<FakeSecureStore> store)
        : m_store(std::move(store))
    {
    }

    // What the user does with the next prompts.
    bool dismissPrompt = false;
    int prompts = 0;

    QCoro::Task<bool> unlock() override
    {
        ++prompts;
        if (!dismissPrompt)
            m_store->locked = false;
        co_return !dismissPrompt;
    }

    void lockChanged(bool locked)
    {
        m_store->locked = locked;
        emit changed();
    }

private:
    std::shared_ptr<FakeSecureStore> m_store;
};

} // namespace tavlo
