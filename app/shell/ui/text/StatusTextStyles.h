#pragma once

#include "logic/parser/StatusSpan.h"
#include "shell/ui/text/TextStyle.h"

#include <QColor>

namespace tavlo {

class CommonTextStyle;

// How each kind of status text looks: its font and, when not the text's own,
// its colour.
struct StatusTextStyles {
    struct Look {
        QFont font;
        // Invalid: the text colour of the item drawing it.
        QColor color;
    };

    TextStyle headline;
    TextStyle body;
    TextStyle footnote;
    // The size of the indicator icons: 16 plus the text-size delta.
    int indicatorSize = 16;
    double contentLineHeight = 1.375;
    QColor mentionColor;
    QColor tagColor;
    QColor linkColor;
    QColor secondaryColor;
    // The colour of text without one of its own: a link must not fall back
    // to the rich-text link colour.
    QColor textColor;

    static StatusTextStyles from(const CommonTextStyle& textStyles);
    Look lookOf(StatusSpan::Role role) const;
};

} // namespace tavlo
