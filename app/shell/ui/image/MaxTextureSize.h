#pragma once

namespace tavlo {

// The largest texture side the renderer of Qt Quick takes, asked of OpenGL
// once per process; 0 when it is not known (another graphics API, the
// software renderer, no context to ask). UI thread.
int maxTextureSize();

} // namespace tavlo
