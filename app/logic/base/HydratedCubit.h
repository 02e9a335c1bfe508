#pragma once

#include "data/boxes/CubitStorage.h"
#include "logic/base/Cubit.h"
#include "core/log/Logger.h"

#include <QJsonValue>
#include <QString>

#include <exception>
#include <optional>

namespace tavlo {

// A state holder whose state outlives it: every new state is written to the
// state storage under storageToken(), and the constructor of the concrete
// holder calls hydrate() to start from what was stored. A holder whose
// toJson gives nothing is not written; one whose fromJson fails starts from
// its initial state. Storage failures are logged, never thrown at the UI.
template<typename State> class HydratedCubit : public Cubit<State> {
public:
    using Cubit<State>::Cubit;

    // The key of the holder's entry: its prefix followed by its id.
    QString storageToken() const { return storagePrefix() + id(); }

protected:
    // The holder's type name, unless the holder says otherwise.
    virtual QString storagePrefix() const = 0;
    virtual QString id() const { return {}; }
    // Nothing when this state is not to be stored.
    virtual std::optional<QJsonValue> toJson(const State& state) const = 0;
    // Nothing (or a throw) when the stored value does not make a state.
    virtual std::optional<State> fromJson(const QJsonValue& json) const = 0;

    // The storage of the current account; the process-wide holders override
    // it with the global one. Null while there is none: nothing is stored.
    virtual CubitStorage* storage() const { return CubitStorage::current(); }

    // Replaces the initial state with the stored one, when there is one.
    // Concrete holders call it at the end of their constructor, once the
    // members that toJson and fromJson read are set.
    void hydrate()
    {
        CubitStorage* store = storage();
        if (!store)
            return;
        const QJsonValue stored = store->read(storageToken());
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
        m_lastWritten = stored;
        this->emitState(std::move(*restored));
    }

    void onStateChanged(const State& state) override
    {
        CubitStorage* store = storage();
        if (!store)
            return;
        const std::optional<QJsonValue> json = toJson(state);
        if (!json || *json == m_lastWritten)
            return;
        try {
            store->write(storageToken(), *json);
            m_lastWritten = *json;
        } catch (...) {
            logger().warning(QStringLiteral("Could not store the state of %1").arg(storagePrefix()),
                std::current_exception());
        }
    }

private:
    QJsonValue m_lastWritten = QJsonValue::Undefined;
};

} // namespace tavlo
