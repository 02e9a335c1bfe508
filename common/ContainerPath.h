#pragma once

#include <QString>

namespace tavlo {

// The folder shared by Tavlo and TavloWidget (the application-group container).
// TAVLO_CONTAINER_DIR overrides the default for tests and development.
QString containerPath();

// Creates the container with mode 0700 when it is missing. Returns the path, or
// an empty string when it cannot be created.
QString ensureContainerPath();

} // namespace tavlo
