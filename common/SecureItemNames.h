#pragma once

// The secret-store items that Tavlo writes and TavloWidget reads. Both name
// them identically.
namespace tavlo::names {

// The service attribute of every item Tavlo keeps in the Secret Service.
inline constexpr auto kSecureStoreService = "flutter_secure_storage_service";

inline constexpr auto kAccountListItem = "user-account-list";
inline constexpr auto kPasscodeItem = "passcode";
// The access tokens the widget signs its requests with.
inline constexpr auto kWidgetCredentialsItem = "widget-credentials";

} // namespace tavlo::names
