#pragma once

#include "logic/parser/StatusTextSpan.h"
#include "logic/timeline/StatusListItem.h"
#include "screens/timeline/StatusTileLayout.h"

#include <QObject>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace tavlo {

// The one builder of status tiles: parses an item for drawing, decides which
// parts its tile shows, and names the places its taps open. A screen sets its
// flags once; the timeline settings are bound to the preferences.
class TimelineBuilder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hideImage MEMBER m_hideImage NOTIFY changed)
    // Display flags, all off unless a screen sets them; the first two do not
    // apply to a repost tile.
    Q_PROPERTY(bool leaveOutAvatar MEMBER m_leaveOutAvatar NOTIFY changed)
    Q_PROPERTY(bool leaveOutAuthorLine MEMBER m_leaveOutAuthorLine NOTIFY changed)
    Q_PROPERTY(bool authorOnTwoLines MEMBER m_authorOnTwoLines NOTIFY changed)
    Q_PROPERTY(bool authorLineOnly MEMBER m_authorLineOnly NOTIFY changed)
    // A screen's own photo style; -1 follows the setting.
    Q_PROPERTY(int photoStyleOverride MEMBER m_photoStyleOverride NOTIFY changed)
    Q_PROPERTY(tavlo::Preferences::PhotoStyle photoStyle MEMBER m_photoStyle NOTIFY changed)
    Q_PROPERTY(bool classicMode MEMBER m_classicMode NOTIFY changed)
    Q_PROPERTY(bool noAvatar MEMBER m_noAvatar NOTIFY changed)
    // The language times and client lines are written in; tiles parse their
    // statuses again when it changes.
    Q_PROPERTY(QString localeName MEMBER m_localeName NOTIFY changed)
    // The router's web host, the first segment of the locations taps open.
    Q_PROPERTY(QString webHost MEMBER m_webHost NOTIFY changed)

public:
    // The three forms the time of an author line cycles through.
    enum class TimeForm { Relative = 0, DateTime = 1, Source = 2 };
    Q_ENUM(TimeForm)

    using QObject::QObject;

    Q_INVOKABLE tavlo::StatusTextSpan parse(const tavlo::StatusListItem& item) const;
    Q_INVOKABLE tavlo::StatusTileLayout layoutOf(
        const tavlo::StatusTextSpan& text, bool isRepost, bool hasContentEditing = false) const;

    Q_INVOKABLE static int nextTimeForm(int form);
    Q_INVOKABLE static QVariantList timeSpans(const tavlo::StatusTextSpan& text, int form);

    // The share of a full-aspect photo's height shown before "Show more";
    // 1 when it is shown whole.
    Q_INVOKABLE static double photoShownShare(QSizeF imageSize, QSizeF windowSize);

    // Where the default taps go: the photo, the reposted status, the status
    // itself and a user's profile, as pages of the web host's site.
    Q_INVOKABLE QString photoRoute(const tavlo::StatusListItem& item) const;
    Q_INVOKABLE QString repostRoute(const tavlo::StatusListItem& item) const;
    Q_INVOKABLE QString statusRoute(const tavlo::StatusListItem& item) const;
    Q_INVOKABLE QString userRoute(const QString& userId) const;

signals:
    void changed();

private:
    bool m_hideImage = false;
    bool m_leaveOutAvatar = false;
    bool m_leaveOutAuthorLine = false;
    bool m_authorOnTwoLines = false;
    bool m_authorLineOnly = false;
    int m_photoStyleOverride = -1;
    Preferences::PhotoStyle m_photoStyle = Preferences::PhotoStyle::FullAspect;
    bool m_classicMode = false;
    bool m_noAvatar = false;
    QString m_localeName;
    QString m_webHost;
};

} // namespace tavlo
