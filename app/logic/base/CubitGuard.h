#pragma once

#include "logic/base/CubitBase.h"

#include <QPointer>

namespace tavlo {

// Tells a coroutine whether the holder it runs for may still be touched: the
// holder is alive (not deleted while the coroutine was suspended) and open.
// Holds no strong reference, so the holder may go away at any time.
class CubitGuard {
public:
    explicit CubitGuard(CubitBase* holder)
        : m_holder(holder)
    {
    }

    bool isAlive() const { return m_holder && !m_holder->isClosed(); }
    explicit operator bool() const { return isAlive(); }

private:
    QPointer<CubitBase> m_holder;
};

} // namespace tavlo
