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

inline constexpr auto kContainerDirEnv = "TAVLO_CONTAINER_DIR";

} // namespace tavlo::names
