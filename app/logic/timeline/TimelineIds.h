#pragma once

namespace tavlo::TimelineIds {

// The ids that name a timeline's stored state in the account's storage.
inline constexpr auto kHome = "homeTimeline";
inline constexpr auto kMentions = "mentions";
// A user's own posts, and their photos.
inline constexpr auto kUser = "userTimeline";
inline constexpr auto kPhotos = "photoTimeline";
// The statuses a user follows.
inline constexpr auto kFollowedByUser = "userview";

} // namespace tavlo::TimelineIds
