#pragma once

#include "core/log/Logger.h"
#include "data/boxes/CubitStorage.h"
#include "logic/base/Cubit.h"

#include <QJsonValue>
#include <QString>

#include <exception>
#include <memory>
#include <optional>

namespace tavlo {

// A state holder whose state outlives it: every new state is written to the
// state storage it was built with, under storageToken(), and the constructor
// of the concrete holder calls hydrate() to start from what was stored. A
// holder without a storage persists nothing; one whose toJson gives nothing
// is not written; one whose fromJson fails starts from its initial state.
// Storage failures are logged, never thrown at the UI.
template<typename State> class HydratedCubit : public Cubit<State> {
public:
    HydratedCubit(State initial, std::shared_ptr<CubitStorage> storage, QObject* parent = nullptr)
        : Cubit<State>(std::move(initial), parent)
        , m_storage(std::move(storage))
    {
    }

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

    // Replaces the initial state with the stored one, when there is one.
    // Concrete holders call it at the end of their constructor, once the
    // members that toJson and fromJson read are set.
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
        m_lastWritten = stored;
        this->emitState(std::move(*restored));
    }

    void onStateChanged(const State& state) override
    {
        if (!m_storage)
            return;
        const std::optional<QJsonValue> json = toJson(state);
        if (!json || *json == m_lastWritten)
            return;
        try {
            m_storage->write(storageToken(), *json);
            m_lastWritten = *json;
        } catch (...) {
            logger().warning(QStringLiteral("Could not store the state of %1").arg(storagePrefix()),
                std::current_exception());
        }
    }

private:
    std::shared_ptr<CubitStorage> m_storage;
    QJsonValue m_lastWritten = QJsonValue::Undefined;
};

} // namespace tavlo
