#pragma once

#include <QString>
#include <QUrl>

namespace tavlo {

// The applications of the desktop that claim a scheme, looked up and
// started through GIO (never through a shell). Tests hand in a fake.
class ExternalApps {
public:
    virtual ~ExternalApps() = default;

    // The name of the application that opens this scheme, empty when none.
    virtual QString handlerFor(const QString& scheme) const = 0;

    // Starts that application on the address; whether it started.
    virtual bool open(const QUrl& url) = 0;

    static ExternalApps& system();
};

} // namespace tavlo
