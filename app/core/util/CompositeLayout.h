#pragma once

#include <QList>
#include <QSize>

namespace tavlo {

// How photos of different shapes stack into one tall image: one common width
// (never wider than the narrowest photo nor the width limit) and each photo's
// height at that width, with the total never above the height limit.
struct CompositeLayout {
    int width = 0;
    QList<int> heights;

    int totalHeight() const;

    // The layout for photos of the given sizes (all valid).
    static CompositeLayout fit(const QList<QSize>& sizes, QSize maxSize);
};

} // namespace tavlo
