#pragma once

namespace tavlo {

// Hands the heap's free pages back to the system. The widget process lives
// all session and builds its views anew at each reload; without this the
// heap keeps the high-water mark of the busiest reload for good.
void releaseFreedMemory();

} // namespace tavlo
