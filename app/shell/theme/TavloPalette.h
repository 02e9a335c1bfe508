#pragma once

#include "shell/theme/ColorScheme.h"

#include <QColor>
#include <QString>

#include <array>
#include <cstddef>

namespace tavlo {

// One of the fixed colour sets of the palette engine, or the set a generated
// scheme gives. It carries the roles a Material scheme lacks (mention, link,
// tag, favourite) and is kept beside the scheme in every theme.
class TavloPalette {
public:
    // The thirteen colour roles, in the order of the palette tables.
    enum class Role {
        Tint,
        Background,
        SecondaryBackground,
        Separator,
        TertiaryText,
        Text,
        SecondaryText,
        OnTint,
        Mention,
        Link,
        Tag,
        Auxiliary,
        Favorite,
    };
    static constexpr std::size_t kRoleCount = 13;
    using Colors = std::array<QColor, kRoleCount>;
    using HexTexts = std::array<const char*, kRoleCount>;

    struct Identity {
        QString id;
        QString name;
        QString authorID = QStringLiteral("tavloapp");
        QString authorName = QStringLiteral("塔沃");
        bool firstParty = true;
    };

    // The id of the palette a generated scheme gives.
    static constexpr auto kAutoId = "me.orvane.Corvelle.palette.auto";

    TavloPalette(Identity identity, Brightness brightness, const Colors& colors);

    // The colours written RRGGBB, in role order; built-in texts only.
    static TavloPalette fromHex(Identity identity, Brightness brightness, const HexTexts& hex);
    // The palette "Auto" that stands for a generated scheme.
    static TavloPalette fromColorScheme(const ColorScheme& scheme);

    ColorScheme toColorScheme() const;
    // The palette at t between this one (0) and the other (1): every colour
    // blends, the rest comes from the nearer end (the other from 0.5 on).
    TavloPalette lerp(const TavloPalette& other, double t) const;

    const QString& id() const { return m_identity.id; }
    const QString& name() const { return m_identity.name; }
    const QString& authorID() const { return m_identity.authorID; }
    const QString& authorName() const { return m_identity.authorName; }
    bool firstParty() const { return m_identity.firstParty; }
    Brightness brightness() const { return m_brightness; }
    bool isDark() const { return m_brightness == Brightness::Dark; }

    QColor color(Role role) const { return m_colors[static_cast<std::size_t>(role)]; }
    const Colors& colors() const { return m_colors; }
    QColor tint() const { return color(Role::Tint); }
    QColor background() const { return color(Role::Background); }
    QColor secondaryBackground() const { return color(Role::SecondaryBackground); }
    QColor separator() const { return color(Role::Separator); }
    QColor tertiaryText() const { return color(Role::TertiaryText); }
    QColor text() const { return color(Role::Text); }
    QColor secondaryText() const { return color(Role::SecondaryText); }
    QColor onTint() const { return color(Role::OnTint); }
    QColor mention() const { return color(Role::Mention); }
    QColor link() const { return color(Role::Link); }
    QColor tag() const { return color(Role::Tag); }
    QColor auxiliary() const { return color(Role::Auxiliary); }
    QColor favorite() const { return color(Role::Favorite); }

    // Palettes are stored and chosen by id, so two with the same id are one.
    bool operator==(const TavloPalette& other) const { return id() == other.id(); }

private:
    // Continues the step from background to secondary background beyond both
    // ends, so high containers of a light palette get darker and those of a
    // dark palette lighter.
    QColor surfaceStep(double t) const;

    Identity m_identity;
    Brightness m_brightness;
    Colors m_colors;
};

size_t qHash(const TavloPalette& palette, size_t seed = 0);

} // namespace tavlo
