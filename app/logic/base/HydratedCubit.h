#pragma once

#include "core/log/Logger.h"
#include "data/boxes/CubitStorage.h"
#include "logic/base/Cubit.h"

#include <QJsonValue>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace tavlo {

// A state holder whose state outlives it: every change of what it stores is
// queued in the state storage it was built with, under storageToken(), and
// the constructor of the concrete holder calls hydrate() to start from what
// was stored. The UI thread only compares and queues; the storage encodes
// and writes on its writer thread, the last of quick changes only. A holder
// without a storage persists nothing; one whose encoder gives nothing is not
// written; one whose fromJson fails starts from its initial state. Storage
// failures are logged, never thrown at the UI.
template<typename State> class HydratedCubit : public Cubit<State> {
public:
    // Makes the stored JSON of a state, or nothing when the state is not to
    // be stored. Runs on the storage's writer thread, possibly after the
    // holder is gone: it reads the state it is given and what it captured.
    using Encoder = std::function<std::optional<QJsonValue>(const State&)>;

    HydratedCubit(State initial, std::shared_ptr<CubitStorage> storage, QObject* parent = nullptr)
        : Cubit<State>(std::move(initial), parent)
        , m_storage(std::move(storage))
    {
    }

    // The key of the holder's entry: its prefix followed by its id, unless a
    // holder names it with a function of its own (one that others use too).
    virtual QString storageToken() const { return storagePrefix() + id(); }

protected:
    // The holder's type name, unless the holder says otherwise.
    virtual QString storagePrefix() const = 0;
    virtual QString id() const { return {}; }
    virtual Encoder encoder() const = 0;
    // Nothing (or a throw) when the stored value does not make a state.
    virtual std::optional<State> fromJson(const QJsonValue& json) const = 0;
    // Whether next differs from previous in what the encoder stores; a change
    // that does not is not queued at all. Every change is, unless a holder
    // knows better.
    virtual bool storedPartChanged(const State& previous, const State& next) const
    {
        Q_UNUSED(previous);
        Q_UNUSED(next);
        return true;
    }

    // Replaces the initial state with the stored one, when there is one.
    // Concrete holders call it at the end of their constructor, once the
    // members that the encoder and fromJson read are set.
    void hydrate()
    {
        if (!m_storage)
            return;
        const QJsonValue stored = m_storage->read(storageToken());
        if (stored.isUndefined())
            return;
        std::optional<State> restored;
        try {
            restored = fromJson(stored);
        } catch (...) {
            logger().warning(QStringLiteral("Stored state of %1 is unreadable").arg(storagePrefix()),
                std::current_exception());
        }
        if (!restored)
            return;
        m_lastQueued = *restored;
        this->emitState(std::move(*restored));
    }

    void onStateChanged(const State& state) override
    {
        if (!m_storage || (m_lastQueued && !storedPartChanged(*m_lastQueued, state)))
            return;
        m_lastQueued = state;
        m_storage->writeEncoded(storageToken(), [encode = encoder(), state] { return encode(state); });
    }

private:
    std::shared_ptr<CubitStorage> m_storage;
    // The state whose encoding was queued last (or that was restored).
    std::optional<State> m_lastQueued;
};

} // namespace tavlo
