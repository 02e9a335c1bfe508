#pragma once

namespace tavlo::secretservice {

// The Secret Service on the session bus (org.freedesktop.Secret.*).
inline constexpr auto kBusName = "org.freedesktop.secrets";
inline constexpr auto kServicePath = "/org/freedesktop/secrets";
inline constexpr auto kServiceInterface = "org.freedesktop.Secret.Service";
inline constexpr auto kCollectionInterface = "org.freedesktop.Secret.Collection";
inline constexpr auto kPromptInterface = "org.freedesktop.Secret.Prompt";

} // namespace tavlo::secretservice
