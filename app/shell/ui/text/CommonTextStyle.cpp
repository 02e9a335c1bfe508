/*
 * Turns a text role into a font and a line height. A fixed table gives each role's base pixel size
 * and weight, the preferences' size delta is added to the size, and the height factor sets the
 * line height. Instances read the preferences on every call and forward both preference signals as
 * changed, so all properties rebind together. The static forms take the delta and factor as
 * arguments.
 */
#include "shell/ui/text/CommonTextStyle.h"

#include "data/store/Preferences.h"

#include <array>

namespace tavlo {

namespace {

struct RoleMetrics {
    int size;
    QFont::Weight weight;
};

// Indexed by the Role value, so the order must match the enum: ten entries, one per role.
constexpr std::array<RoleMetrics, 10> roleMetrics {{
    {28, QFont::Normal},
    {22, QFont::Normal},
    {20, QFont::Normal},
    {17, QFont::Bold},
    {16, QFont::Normal},
    {15, QFont::Normal},
    {14, QFont::Normal},
    {13, QFont::Normal},
    {12, QFont::Normal},
    {11, QFont::Normal},
}};

} // namespace

CommonTextStyle::CommonTextStyle(Preferences& preferences, QObject* parent)
    : QObject(parent)
    , m_preferences(preferences)
{
    connect(&preferences, &Preferences::textScaleDeltaChanged, this, &CommonTextStyle::changed);
    connect(&preferences, &Preferences::textHeightFactorChanged, this, &CommonTextStyle::changed);
}

TextStyle CommonTextStyle::styleFor(Role role, int sizeDelta, int heightFactor)
{
    // at() throws std::out_of_range for a value outside the table.
    const RoleMetrics& metrics = roleMetrics.at(static_cast<size_t>(role));
    TextStyle style;
    style.font.setPixelSize(metrics.size + sizeDelta);
    style.font.setWeight(metrics.weight);
    const double height = textHeightFor(heightFactor);
    // A factor of 0 or less makes textHeightFor return 0, and the style then uses 1.0; a factor of
    // 2 gives 1.4.
    style.lineHeight = height > 0 ? height : 1.0;
    return style;
}

double CommonTextStyle::textHeightFor(int heightFactor)
{
    return heightFactor > 0 ? 1.0 + 0.2 * heightFactor : 0.0;
}

double CommonTextStyle::contentLineHeightFor(int heightFactor)
{
    // Unlike textHeight there is no floor here: factor 0 gives 1.375 and factor 1 gives 1.575.
    return 1.375 + 0.2 * heightFactor;
}

TextStyle CommonTextStyle::style(Role role) const
{
    return styleFor(role, m_preferences.textScaleDelta(), m_preferences.textHeightFactor());
}

TextStyle CommonTextStyle::sectionCaptionStyle() const
{
    // Footnote is 13 px plus the delta; only the weight changes.
    TextStyle caption = footnote();
    caption.font.setWeight(QFont::DemiBold);
    return caption;
}

double CommonTextStyle::textHeight() const
{
    return textHeightFor(m_preferences.textHeightFactor());
}

double CommonTextStyle::contentLineHeight() const
{
    return contentLineHeightFor(m_preferences.textHeightFactor());
}

int CommonTextStyle::textSizeDelta() const
{
    return m_preferences.textScaleDelta();
}

} // namespace tavlo
