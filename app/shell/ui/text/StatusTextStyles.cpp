/*
 * Builds the fonts and sizes of status text from the shared text styles and maps each span role to
 * the font and colour it is drawn with.
 */
#include "shell/ui/text/StatusTextStyles.h"

#include "shell/ui/text/CommonTextStyle.h"

namespace tavlo {

namespace {

constexpr int indicatorBaseSize = 16;

} // namespace

StatusTextStyles StatusTextStyles::from(const CommonTextStyle& textStyles)
{
    // Only fonts and sizes are filled here; the colours stay default-constructed, invalid until
    // the caller sets them.
    StatusTextStyles styles;
    styles.headline = textStyles.headline();
    styles.body = textStyles.body();
    styles.footnote = textStyles.footnote();
    // With a text-size delta of 2 the indicator icons are 18 pixels.
    styles.indicatorSize = indicatorBaseSize + textStyles.textSizeDelta();
    styles.contentLineHeight = textStyles.contentLineHeight();
    return styles;
}

StatusTextStyles::Look StatusTextStyles::lookOf(StatusSpan::Role role) const
{
    using Role = StatusSpan::Role;
    switch (role) {
    case Role::UserInfo:
        return {headline.font, textColor};
    case Role::Timestamp:
        return {footnote.font, secondaryColor};
    case Role::SourceLink:
        return {footnote.font, linkColor};
    case Role::Mentions: {
        QFont font = body.font;
        font.setWeight(QFont::Bold);
        return {font, mentionColor};
    }
    case Role::Tag: {
        QFont font = body.font;
        font.setWeight(QFont::Bold);
        return {font, tagColor};
    }
    case Role::Link:
        return {body.font, linkColor};
    case Role::RepostIcon:
    case Role::ReplyIcon:
    case Role::LocationIcon: {
        QFont font = headline.font;
        font.setPixelSize(indicatorSize);
        return {font, secondaryColor};
    }
    case Role::Content:
    case Role::Group:
        break;
    }
    // Content, Group and any role not listed above get the body font in the text colour.
    return {body.font, textColor};
}

} // namespace tavlo
