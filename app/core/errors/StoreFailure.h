#pragma once

#include <QString>

#include <stdexcept>

namespace tavlo {

// A local store (preferences, secret store, boxes, state storage, image cache)
// could not be read or written. The message names the store and the cause.
class StoreFailure : public std::runtime_error {
public:
    explicit StoreFailure(const QString& message)
        : std::runtime_error(message.toStdString())
    {
    }

    QString message() const { return QString::fromUtf8(what()); }
};

} // namespace tavlo
