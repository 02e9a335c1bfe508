#pragma once

#include <QString>

#include <stdexcept>

namespace tavlo {

// A local store (preferences, secret store, boxes, state storage, image cache)
// could not be read or written. The message names the store and the cause.
class StoreFailure : public std::runtime_error {
public:
    enum class Cause {
        Failed,
        // Locked by the user's desktop: unlocking it makes it readable again.
        Locked,
    };

    explicit StoreFailure(const QString& message, Cause cause = Cause::Failed)
        : std::runtime_error(message.toStdString())
        , m_cause(cause)
    {
    }

    QString message() const { return QString::fromUtf8(what()); }
    bool isLocked() const { return m_cause == Cause::Locked; }

private:
    Cause m_cause;
};

} // namespace tavlo
