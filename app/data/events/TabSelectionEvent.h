#pragma once

namespace tavlo {

// A tab was tapped: switched to, or selected again when index equals
// previousIndex.
struct TabSelectionEvent {
    int index = 0;
    int previousIndex = 0;
    // Whether the tab showed its first page before the tap.
    bool wasAtRoot = false;

    bool isReselection() const { return index == previousIndex; }
};

} // namespace tavlo
