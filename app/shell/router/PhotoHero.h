#pragma once

#include "shell/ui/hero/HeroGeometry.h"
#include "shell/ui/spring/SpringAnimator.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tavlo {

class MainRouter;

// The photo's flight between the tile that was tapped and the gallery it
// opens: while the gallery fades in, a proxy drawn from the tile's picture
// (already decoded, nothing is decoded again) moves and scales on a spring
// from the tile to the photo fitted into the gallery; when the gallery
// closes, however it closes, the proxy flies from the photo shown back to
// the tile. Where the flight cannot run (no decoded picture, the tile gone or
// scrolled away, another photo shown without a tile) or the desktop asks for
// reduced motion, the gallery only fades. The router of
// a window has one; PhotoHeroLayer draws the proxy over the whole window.
class PhotoHero : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The router of a window has its hero")
    // The proxy is drawn: its picture, its rectangle in the window and its corners.
    Q_PROPERTY(bool flying READ isFlying NOTIFY flightChanged)
    Q_PROPERTY(QQuickItem* picture READ picture NOTIFY flightChanged)
    Q_PROPERTY(QRectF rect READ rect NOTIFY frameChanged)
    Q_PROPERTY(double radius READ radius NOTIFY frameChanged)
    // The gallery's own copy of the photo in flight waits hidden until it lands.
    Q_PROPERTY(QString hiddenTag READ hiddenTag NOTIFY flightChanged)
    // From the tap until the flight lands: another tap does nothing.
    Q_PROPERTY(bool busy READ isBusy NOTIFY flightChanged)

public:
    enum class Phase { Idle, Waiting, Opening, Open, Closing };
    Q_ENUM(Phase)

    explicit PhotoHero(MainRouter& router, QObject* parent = nullptr);
    ~PhotoHero() override;

    Phase phase() const { return m_phase; }
    bool isFlying() const { return m_phase == Phase::Opening || m_phase == Phase::Closing; }
    bool isBusy() const { return m_phase == Phase::Waiting || isFlying(); }
    QQuickItem* picture() const { return isFlying() ? m_picture.data() : nullptr; }
    QRectF rect() const { return m_rect; }
    double radius() const { return m_radius; }
    QString hiddenTag() const { return isFlying() ? m_tag : QString(); }
    // Where the desktop asks for less motion the gallery only fades.
    void setReducedMotion(bool reduced) { m_reducedMotion = reduced; }

    // A photo tile (a TimelineImage: its `picture` and `radius`) was tapped to
    // open the gallery on the photo tagged so. False while a flight is under
    // way: the tap must do nothing. A tile whose picture is not decoded yet
    // opens the gallery with a fade.
    Q_INVOKABLE bool takeOff(QQuickItem* tile, const QString& tag);
    // The gallery page (made, maybe not shown yet) says which photo it shows,
    // the item that draws it (null before it exists) and the view its photos
    // are fitted into; again whenever the photo shown changes.
    Q_INVOKABLE void showing(
        const QString& pageKey, const QString& tag, QQuickItem* photo, QQuickItem* viewport);
    // The answer to tileWanted: the opener's tile of that photo.
    Q_INVOKABLE void offerTile(QQuickItem* tile, const QString& tag);

    // The part of the window where an item can be seen: the window clipped by
    // each clipping item around it; empty when it or an item around it is hidden.
    static QRectF seenArea(const QQuickItem* item);

signals:
    void flightChanged();
    void frameChanged();
    // The gallery closes on another of its photos than the one tapped: an
    // opener that shows that photo's tile (the album) offers it.
    void tileWanted(const QString& tag);

private:
    void routerChanged();
    void open();
    void close();
    void frame();
    void land();
    // From the tile to the gallery, or back from where the photo was shown;
    // starting, only from or to a tile that is seen.
    std::optional<HeroFlight> flight(bool back, bool starting) const;
    void setPhase(Phase phase);
    void setTile(QQuickItem* tile, const QString& tag);
    void hideTile(bool hidden);

    MainRouter& m_router;
    SpringAnimator m_spring;
    bool m_reducedMotion = false;
    Phase m_phase = Phase::Idle;
    QPointer<QQuickItem> m_tile;
    QPointer<QQuickItem> m_picture;
    double m_tileRadius = 0;
    QString m_tag;
    QString m_pageKey;
    QString m_shownTag;
    QPointer<QQuickItem> m_photo;
    QPointer<QQuickItem> m_viewport;
    // Where the photo was shown when the gallery began to close.
    QRectF m_closingFrom;
    QRectF m_rect;
    double m_radius = 0;
};

} // namespace tavlo
