#pragma once

#include "logic/base/CubitBase.h"

#include <utility>

namespace tavlo {

// A state holder over one immutable state value. Subclasses expose the value
// to QML with Q_PROPERTY(State state READ state NOTIFY stateChanged) and
// change it only through emitState.
template<typename State> class Cubit : public CubitBase {
public:
    explicit Cubit(State initial, QObject* parent = nullptr)
        : CubitBase(parent)
        , m_state(std::move(initial))
    {
    }

    const State& state() const { return m_state; }

protected:
    // Replaces the state and announces it; dropped once the holder is closed.
    void emitState(State next)
    {
        if (isClosed())
            return;
        m_state = std::move(next);
        onStateChanged(m_state);
        emit stateChanged();
    }

    // Runs after the state was replaced and before the change is announced.
    virtual void onStateChanged(const State& state) { Q_UNUSED(state); }

private:
    State m_state;
};

} // namespace tavlo
