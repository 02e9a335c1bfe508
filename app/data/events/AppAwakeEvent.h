#pragma once

namespace tavlo {

// The application came back to the foreground or was unlocked.
struct AppAwakeEvent { };

} // namespace tavlo
