#pragma once

#include "common/WidgetCredentials.h"

#include <QCoroTask>

#include <optional>

namespace tavlo {

// The shared credentials as the widget loads them: account "42" with the
// token pair the fake service knows.
inline QCoro::Task<std::optional<WidgetCredentials>> knownTokens()
{
    WidgetCredentials credentials;
    credentials.insert(
        QStringLiteral("42"), {QStringLiteral("test-access-token"), QStringLiteral("test-access-secret")});
    co_return credentials;
}

} // namespace tavlo
