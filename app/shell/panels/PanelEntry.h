#pragma once

#include <QString>

namespace tavlo {

// One panel of a sliding stack as its owner describes it: an id unique in
// the stack (the owner builds the panel's page from it) and its place, 0 the
// root.
struct PanelEntry {
    QString id;
    int depth = 0;

    bool operator==(const PanelEntry& other) const { return id == other.id && depth == other.depth; }
};

} // namespace tavlo
