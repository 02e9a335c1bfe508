#pragma once

#include "shell/ui/text/TextStyle.h"

#include <QObject>

namespace tavlo {

class Preferences;

// The ten text roles of every screen, sized by the user's text-size delta
// and spaced by the user's line-height factor, both read from preferences
// and followed as they change.
class CommonTextStyle : public QObject {
    Q_OBJECT
    Q_PROPERTY(tavlo::TextStyle title1 READ title1 NOTIFY changed)
    Q_PROPERTY(tavlo::TextStyle title2 READ title2 NOTIFY changed)
    Q_PROPERTY(tavlo::TextStyle title3 READ title3 NOTIFY changed)
    Q_PROPERTY(tavlo::TextStyle headline READ headline NOTIFY changed)
    Q_PROPERTY(tavlo::TextStyle body READ body NOTIFY changed)
    Q_PROPERTY(tavlo::TextStyle callout READ callout NOTIFY changed)
    Q_PROPERTY(tavlo::TextStyle subheadline READ subheadline NOTIFY changed)
    Q_PROPERTY(tavlo::TextStyle footnote READ footnote NOTIFY changed)
    Q_PROPERTY(tavlo::TextStyle caption1 READ caption1 NOTIFY changed)
    Q_PROPERTY(tavlo::TextStyle caption2 READ caption2 NOTIFY changed)
    // Captions of settings-like sections: footnote at weight 600.
    Q_PROPERTY(tavlo::TextStyle sectionCaptionStyle READ sectionCaptionStyle NOTIFY changed)
    // 1 + 0.2·factor for a factor above 0; 0 (the font's own) otherwise.
    Q_PROPERTY(double textHeight READ textHeight NOTIFY changed)
    // The line height of status text: 1.375 + 0.2·factor.
    Q_PROPERTY(double contentLineHeight READ contentLineHeight NOTIFY changed)
    Q_PROPERTY(int textSizeDelta READ textSizeDelta NOTIFY changed)

public:
    enum class Role {
        Title1,
        Title2,
        Title3,
        Headline,
        Body,
        Callout,
        Subheadline,
        Footnote,
        Caption1,
        Caption2
    };
    Q_ENUM(Role)

    explicit CommonTextStyle(Preferences& preferences, QObject* parent = nullptr);

    static TextStyle styleFor(Role role, int sizeDelta, int heightFactor);
    static double textHeightFor(int heightFactor);
    static double contentLineHeightFor(int heightFactor);

    TextStyle style(Role role) const;
    TextStyle title1() const { return style(Role::Title1); }
    TextStyle title2() const { return style(Role::Title2); }
    TextStyle title3() const { return style(Role::Title3); }
    TextStyle headline() const { return style(Role::Headline); }
    TextStyle body() const { return style(Role::Body); }
    TextStyle callout() const { return style(Role::Callout); }
    TextStyle subheadline() const { return style(Role::Subheadline); }
    TextStyle footnote() const { return style(Role::Footnote); }
    TextStyle caption1() const { return style(Role::Caption1); }
    TextStyle caption2() const { return style(Role::Caption2); }
    TextStyle sectionCaptionStyle() const;
    double textHeight() const;
    double contentLineHeight() const;
    int textSizeDelta() const;

signals:
    void changed();

private:
    Preferences& m_preferences;
};

} // namespace tavlo
