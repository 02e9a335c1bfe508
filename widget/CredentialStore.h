#pragma once

#include "common/WidgetCredentials.h"

#include <QCoroTask>

#include <optional>

namespace tavlo {

// The tokens Tavlo shares with the widget in its secret item, read from the
// system's secret store on every call and never kept.
namespace CredentialStore {

// Nothing when the item is missing, unreadable or not an object of tokens.
QCoro::Task<std::optional<WidgetCredentials>> load();

} // namespace CredentialStore

} // namespace tavlo
