#pragma once

#include "logic/parser/StatusTextSpan.h"
#include "logic/timeline/StatusListItem.h"
#include "screens/timeline/StatusTileLayout.h"
#include "shell/router/RouterLinkHandler.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace tavlo {

// The one builder of status tiles: parses an item for drawing, decides which
// parts its tile shows, and opens the places its taps lead to through the
// router, from the page that shows the tiles. A screen sets its flags once;
// the timeline settings are bound to the preferences.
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
    // Where taps open their places: the router, from the page's panel.
    // Without a router a tap opens nothing.
    Q_PROPERTY(tavlo::MainRouter* router READ router WRITE setRouter NOTIFY routerChanged)
    Q_PROPERTY(QQuickItem* page READ page WRITE setPage NOTIFY routerChanged)
    // Where a tap on a span of status text goes: the author's name and
    // mentions to the profile, tags to their search, links through the router.
    Q_PROPERTY(tavlo::LinkActivationHandler* linkHandler READ linkHandler CONSTANT)
    // The taps (OwnTap flags) the screen handles itself: the builder reports
    // them with tapped() instead of opening their place.
    Q_PROPERTY(int ownTaps MEMBER m_ownTaps NOTIFY changed)

public:
    // The three forms the time of an author line cycles through.
    enum class TimeForm { Relative = 0, DateTime = 1, Source = 2 };
    Q_ENUM(TimeForm)
    enum OwnTap { RepostTap = 0x1, StatusTap = 0x2 };
    Q_ENUM(OwnTap)

    explicit TimelineBuilder(QObject* parent = nullptr);

    MainRouter* router() const { return m_links.router(); }
    void setRouter(MainRouter* router);
    QQuickItem* page() const { return m_links.page(); }
    void setPage(QQuickItem* page);
    LinkActivationHandler* linkHandler() { return &m_links; }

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

    // The default taps: the photo on top of the page with the status (flying
    // from its tile, a TimelineImage, when one is given; nothing while a photo
    // is in flight), the original of a repost card and the status itself as
    // the panel after the page's, and a user's profile unless the current tab
    // shows it already.
    Q_INVOKABLE void openPhoto(const tavlo::StatusListItem& item, QQuickItem* tile = nullptr);
    Q_INVOKABLE void openRepost(const tavlo::StatusListItem& item);
    Q_INVOKABLE void openStatus(const tavlo::StatusListItem& item);
    Q_INVOKABLE void openUser(const QString& userId);

signals:
    void changed();
    void routerChanged();
    // A tap of a kind the screen handles itself, on this item.
    void tapped(tavlo::TimelineBuilder::OwnTap tap, const tavlo::StatusListItem& item);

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
    int m_ownTaps = 0;
    RouterLinkHandler m_links;
};

} // namespace tavlo
