#pragma once

#include "shell/theme/TavloPalette.h"

#include <QList>

namespace tavlo {

// The built-in palettes, each made once on first use.
class TavloPalettes {
public:
    TavloPalettes() = delete;

    static const TavloPalette& clean();
    static const TavloPalette& classic();
    static const TavloPalette& night();
    static const TavloPalette& gray();
    static const TavloPalette& dark();
    static const TavloPalette& tomorrowNight();
    // Only the dark counterpart of clean: not offered in the list.
    static const TavloPalette& watch();
    static const TavloPalette& chalkLight();
    static const TavloPalette& chalkDark();
    static const TavloPalette& mochaLight();
    static const TavloPalette& mochaDark();
    static const TavloPalette& flatLight();
    static const TavloPalette& flatDark();
    static const TavloPalette& materialLight();
    static const TavloPalette& materialDark();
    static const TavloPalette& greenscreenDark();

    static const QList<TavloPalette>& firstPartyPalettes();
    static const QList<TavloPalette>& thirdPartyPalettes();
    // The palettes the user chooses from: first party, then third party.
    static const QList<TavloPalette>& all();

    // The palette of all() with the id; clean for any other id, so a stored
    // id that no longer exists still gives a theme.
    static const TavloPalette& byID(const QString& id);
    // A dark palette itself; a light one's dark counterpart, dark when it has none.
    static const TavloPalette& darkFor(const TavloPalette& palette);
};

} // namespace tavlo
