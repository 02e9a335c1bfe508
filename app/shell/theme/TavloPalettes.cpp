/*
 * Builds every built-in palette from a row of thirteen RRGGBB texts in Role order, each in a
 * function-local static so it is made once on first call and lives until program exit. Two helpers
 * fill the identity: firstParty joins a fixed id prefix and a suffix and keeps the default author,
 * while thirdParty appends the service's web host to a prefix and marks the palette as not first
 * party. The lists copy those palettes, and all() joins them. byID and darkFor look palettes up by
 * id and return references that stay valid because each one points into a static.
 */
#include "shell/theme/TavloPalettes.h"

#include "common/TavloNames.h"

#include <QHash>

namespace tavlo {

namespace {

// Aliases for the brightness argument of the tables below.
constexpr auto kLight = Brightness::Light;
constexpr auto kDark = Brightness::Dark;

// The identity gets only an id and a name, so the author id, the author name and firstParty keep
// the defaults of Identity, which mark the palette first party.
TavloPalette firstParty(
    const char* suffix, const char* name, Brightness brightness, const TavloPalette::HexTexts& hex)
{
    return TavloPalette::fromHex(
        {QStringLiteral("me.orvane.Corvelle.palette.") + QLatin1String(suffix), QLatin1String(name)},
        brightness, hex);
}

// The prefix ends in a dot or an underscore; the service's web host follows.
// Stored ids depend on the exact text.
TavloPalette thirdParty(
    const char* prefix, const char* name, Brightness brightness, const TavloPalette::HexTexts& hex)
{
    // Fills every Identity field: a shared third-party author and firstParty false, so these
    // palettes are told apart from the first-party ones.
    return TavloPalette::fromHex(
        {QLatin1String(prefix) + QLatin1String(names::kServiceWebHost), QLatin1String(name),
            QStringLiteral("orisle"), QStringLiteral("Orisle"), false},
        brightness, hex);
}

} // namespace

// clang-format off
const TavloPalette& TavloPalettes::clean()
{
    // The thirteen texts follow Role order, from Tint to Favorite. This palette is also the
    // fallback of byID and the default of ThemeSettings.
    static const TavloPalette palette = firstParty("clean", "Clean", kLight, {"1DA1F3", "FFFFFF", "F4F8FB", "DBDEE3", "C4C4C4", "38404B", "84919C", "FFFFFF", "1DA1F3", "1DA1F3", "1DA1F3", "DBDEE3", "E91C51"});
    return palette;
}

const TavloPalette& TavloPalettes::classic()
{
    static const TavloPalette palette = firstParty("classic", "Classic", kLight, {"1999FF", "FFFFFF", "EEEEEE", "DDDDDD", "CCCCCC", "000000", "888888", "FFFFFF", "1999FF", "1999FF", "BBBBBB", "BBBBBB", "F19A37"});
    return palette;
}

const TavloPalette& TavloPalettes::night()
{
    // Declared light, so darkFor maps it to gray instead of returning it.
    static const TavloPalette palette = firstParty("night", "Night", kLight, {"4466CC", "F9F1E4", "EEEEBB", "DBD5C7", "B3B3B3", "282825", "948F89", "FFFFFF", "4590E5", "4590E5", "B3B3B3", "B3B3B3", "F19A37"});
    return palette;
}

const TavloPalette& TavloPalettes::gray()
{
    static const TavloPalette palette = firstParty("gray", "Gray", kDark, {"4466CC", "3C3C3C", "3F3F3F", "4B4B4B", "6B6B6B", "D2D2D2", "A1A1A1", "AAAAAA", "6C7DA6", "6C7DA6", "6B6B6B", "6B6B6B", "D47234"});
    return palette;
}

const TavloPalette& TavloPalettes::dark()
{
    static const TavloPalette palette = firstParty("dark", "Dark", kDark, {"0062CC", "1D1D1D", "1F1F1F", "222222", "444444", "AAAAAA", "777777", "AAAAAA", "6C7DA6", "6C7DA6", "333333", "333333", "D47234"});
    return palette;
}

const TavloPalette& TavloPalettes::tomorrowNight()
{
    // Dark and absent from the counterpart table: no light palette maps to it, and darkFor returns
    // it unchanged.
    static const TavloPalette palette = firstParty("tomorrow.night", "Tomorrow Night", kDark, {"CC44CC", "2D2D2D", "434343", "222222", "AAAAAA", "CCCCCC", "999999", "EEEEEE", "FFCC66", "F99157", "B3B3B3", "B3B3B3", "F19A37"});
    return palette;
}

const TavloPalette& TavloPalettes::watch()
{
    // Built on the first call of watch() or darkFor, never by the lists, so byID with its id
    // returns clean.
    static const TavloPalette palette = firstParty("watch", "Watch", kDark, {"1DA1F3", "000000", "1A1A1A", "333333", "BBBBBB", "FFFFFF", "C7C7C7", "000000", "1DA1F3", "6C7DA6", "505A64", "333333", "D47234"});
    return palette;
}

const TavloPalette& TavloPalettes::chalkLight()
{
    static const TavloPalette palette = thirdParty("chalk_light.orisle.", "Chalk Light", kLight, {"FB9FB1", "F5F5F5", "F0F0F0", "D0D0D0", "B0B0B0", "151515", "505050", "F5F5F5", "D28B71", "FB9FB1", "505050", "505050", "151515"});
    return palette;
}

const TavloPalette& TavloPalettes::chalkDark()
{
    static const TavloPalette palette = thirdParty("chalk_dark.orisle.", "Chalk Dark", kDark, {"FB9FB1", "202020", "151515", "151515", "505050", "F5F5F5", "505050", "F5F5F5", "EDA987", "FB9FB1", "505050", "505050", "F5F5F5"});
    return palette;
}

const TavloPalette& TavloPalettes::mochaLight()
{
    static const TavloPalette palette = thirdParty("mocha_light.orisle.", "Mocha Light", kLight, {"CB6077", "F5EEEB", "E9E1DD", "D0C8C6", "B8AFAD", "3B3228", "7E705A", "F5EEEB", "D28B71", "CB6077", "7E705A", "7E705A", "F4BC87"});
    return palette;
}

const TavloPalette& TavloPalettes::mochaDark()
{
    static const TavloPalette palette = thirdParty("mocha_dark.orisle.", "Mocha Dark", kDark, {"CB6077", "534636", "3B3228", "3B3228", "7E705A", "F5EEEB", "7E705A", "F5EEEB", "D28B71", "A89BB9", "7E705A", "7E705A", "F4BC87"});
    return palette;
}

const TavloPalette& TavloPalettes::flatLight()
{
    static const TavloPalette palette = thirdParty("flat_light.orisle.", "Flat Light", kLight, {"3498DB", "F5F5F5", "ECF0F1", "E0E0E0", "BDC3C7", "2C3E50", "95A5A6", "F5F5F5", "1ABC9C", "3498DB", "95A5A6", "95A5A6", "F1C40F"});
    return palette;
}

const TavloPalette& TavloPalettes::flatDark()
{
    static const TavloPalette palette = thirdParty("flat_dark.orisle.", "Flat Dark", kDark, {"3498DB", "34495E", "2C3E50", "2C3E50", "7F8C8D", "F5F5F5", "7F8C8D", "F5F5F5", "1ABC9C", "F1C40F", "95A5A6", "95A5A6", "F1C40F"});
    return palette;
}

const TavloPalette& TavloPalettes::materialLight()
{
    // An underscore, not a dot, before the author's handle.
    static const TavloPalette palette = thirdParty("material_light_orisle.", "Material Light", kLight, {"009688", "FAFAFA", "E1E4E6", "E1E4E6", "B0BEC5", "222D32", "B0BEC5", "FAFAFA", "009688", "4FC3F7", "B0BEC5", "B0BEC5", "F1C40F"});
    return palette;
}

const TavloPalette& TavloPalettes::materialDark()
{
    static const TavloPalette palette = thirdParty("material_dark.orisle.", "Material Dark", kDark, {"009688", "263238", "222D32", "222D32", "49656F", "AABBC3", "49656F", "FAFAFA", "009688", "E2B93D", "49656F", "49656F", "E2B93D"});
    return palette;
}

const TavloPalette& TavloPalettes::greenscreenDark()
{
    // A dark palette with no light partner, so darkFor returns it unchanged.
    static const TavloPalette palette = thirdParty("greenscreen_dark.orisle.", "Greenscreen Dark", kDark, {"007700", "003300", "001100", "001100", "007700", "00FF00", "007700", "00FF00", "009900", "005500", "007700", "007700", "009900"});
    return palette;
}
// clang-format on

const QList<TavloPalette>& TavloPalettes::firstPartyPalettes()
{
    // Holds copies of the palettes in the order the user sees them; watch is left out.
    static const QList<TavloPalette> palettes {clean(), classic(), night(), gray(), dark(), tomorrowNight()};
    return palettes;
}

const QList<TavloPalette>& TavloPalettes::thirdPartyPalettes()
{
    static const QList<TavloPalette> palettes {chalkLight(), chalkDark(), mochaLight(), mochaDark(),
        flatLight(), flatDark(), materialLight(), materialDark(), greenscreenDark()};
    return palettes;
}

const QList<TavloPalette>& TavloPalettes::all()
{
    // Built once by joining the two lists, so first-party palettes come first; each entry is a
    // further copy, and copies compare equal by id.
    static const QList<TavloPalette> palettes = firstPartyPalettes() + thirdPartyPalettes();
    return palettes;
}

const TavloPalette& TavloPalettes::byID(const QString& id)
{
    // A linear scan over the fifteen listed palettes. The first match by id wins, and the returned
    // reference points into the static list.
    for (const TavloPalette& palette : all()) {
        if (palette.id() == id)
            return palette;
    }
    // The fallback is clean() itself, not the copy held in all(); both have the same id, so they
    // compare equal.
    return clean();
}

const TavloPalette& TavloPalettes::darkFor(const TavloPalette& palette)
{
    // Any dark palette, built-in or not, is its own answer, and it returns before the table is
    // built.
    if (palette.isDark())
        return palette;
    // Keyed by each light palette's id and pointing at the function-local statics, so the pointers
    // stay valid. Every built-in light palette has an entry.
    static const QHash<QString, const TavloPalette*> counterparts {
        {clean().id(), &watch()},
        {classic().id(), &dark()},
        {night().id(), &gray()},
        {chalkLight().id(), &chalkDark()},
        {mochaLight().id(), &mochaDark()},
        {flatLight().id(), &flatDark()},
        {materialLight().id(), &materialDark()},
    };
    // A light palette missing from the table, which can only be one that is not built in, gets
    // dark. For example, classic maps to dark through its entry, and night maps to gray.
    return *counterparts.value(palette.id(), &dark());
}

} // namespace tavlo
