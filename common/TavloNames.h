#pragma once

// Names that the host, the application library and the widget process must
// spell identically.
namespace tavlo::names {

inline constexpr auto kOrganization = "me.orvane";
inline constexpr auto kApplication = "Tavlo";
inline constexpr auto kApplicationId = "me.orvane.FlutterTavlo";
inline constexpr auto kObjectPath = "/me/orvane/FlutterTavlo";
inline constexpr auto kApplicationGroup = "group.me.orvane.FlutterTavlo";

inline constexpr auto kWidgetCenterInterface = "me.orvane.FlutterTavlo.WidgetCenter";
inline constexpr auto kWidgetCenterPath = "/me/orvane/FlutterTavlo/WidgetCenter";
inline constexpr auto kWidgetCenterReload = "ReloadAllTimelines";
// The bus name the running TavloWidget holds: one widget process per user.
inline constexpr auto kWidgetBusName = "me.orvane.FlutterTavlo.Widget";
// Where the running TavloWidget takes requests from a second start.
inline constexpr auto kWidgetObjectPath = "/me/orvane/FlutterTavlo/Widget";
inline constexpr auto kWidgetInterface = "me.orvane.FlutterTavlo.Widget";

// Tavlo's own URL scheme: its links reach Tavlo through the desktop's handler.
inline constexpr auto kUrlScheme = "fluttertavlo";

inline constexpr auto kContainerDirEnv = "TAVLO_CONTAINER_DIR";

inline constexpr auto kServiceApiHost = "api.fanfou.com";
inline constexpr auto kServiceWebHost = "fanfou.com";
inline constexpr auto kApiBaseUrlEnv = "TAVLO_API_BASE_URL";
inline constexpr auto kWebBaseUrlEnv = "TAVLO_WEB_BASE_URL";
inline constexpr auto kConsumerKeyEnv = "TAVLO_CONSUMER_KEY";
inline constexpr auto kConsumerSecretEnv = "TAVLO_CONSUMER_SECRET";
inline constexpr auto kUpdateBaseUrlEnv = "TAVLO_UPDATE_BASE_URL";
inline constexpr auto kUpdateKeyEnv = "TAVLO_UPDATE_KEY";

// The Secret Service items: the service attribute of every item, and the
// items' keys. The widget reads the widget credentials under the same names.
inline constexpr auto kSecureStoreService = "flutter_secure_storage_service";
inline constexpr auto kAccountListItem = "user-account-list";
inline constexpr auto kPasscodeItem = "passcode";
// Wrong passcodes in a row and the end of the wait they started.
inline constexpr auto kPasscodeAttemptsItem = "passcode-attempts";
inline constexpr auto kWidgetCredentialsItem = "widget-credentials";

} // namespace tavlo::names
