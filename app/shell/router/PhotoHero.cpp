#include "shell/router/PhotoHero.h"

#include "shell/router/MainRouter.h"

#include <QQuickWindow>

namespace tavlo {

namespace {

// About the gallery's own fade: the photo lands as the page is there.
constexpr int kFlightMs = 350;

QRectF sceneRect(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

} // namespace

PhotoHero::PhotoHero(MainRouter& router, QObject* parent)
    : QObject(parent)
    , m_router(router)
{
    m_spring.setDuration(kFlightMs);
    m_spring.setBounce(0);
    connect(&m_spring, &SpringAnimator::valueChanged, this, &PhotoHero::frame);
    connect(&m_spring, &SpringAnimator::settled, this, &PhotoHero::land);
    // After the layouts, which place the pages on the same change.
    connect(&router, &MainRouter::changed, this, &PhotoHero::routerChanged, Qt::QueuedConnection);
    connect(&router, &MainRouter::pageFailed, this, [this] {
        if (m_phase == Phase::Waiting)
            setPhase(Phase::Idle);
    });
}

PhotoHero::~PhotoHero()
{
    hideTile(false);
}

bool PhotoHero::takeOff(QQuickItem* tile, const QString& tag)
{
    if (isBusy())
        return false;
    hideTile(false);
    setTile(tile, tag);
    m_pageKey.clear();
    m_photo.clear();
    m_viewport.clear();
    // Only a decoded picture can stand for the photo.
    const bool decoded = m_picture && m_picture->implicitWidth() > 0 && m_picture->implicitHeight() > 0;
    setPhase(decoded && !tag.isEmpty() ? Phase::Waiting : Phase::Idle);
    return true;
}

void PhotoHero::showing(const QString& pageKey, const QString& tag, QQuickItem* photo, QQuickItem* viewport)
{
    if (m_phase == Phase::Waiting && m_pageKey.isEmpty() && tag == m_tag)
        m_pageKey = pageKey;
    if (pageKey != m_pageKey)
        return;
    m_shownTag = tag;
    m_photo = photo;
    m_viewport = viewport;
}

void PhotoHero::offerTile(QQuickItem* tile, const QString& tag)
{
    if ((m_phase == Phase::Opening || m_phase == Phase::Open) && !m_tile && tag == m_shownTag)
        setTile(tile, tag);
}

void PhotoHero::setTile(QQuickItem* tile, const QString& tag)
{
    m_tile = tile;
    m_picture = tile ? tile->property("picture").value<QQuickItem*>() : nullptr;
    m_tileRadius = tile ? tile->property("radius").toDouble() : 0;
    m_tag = tag;
}

QRectF PhotoHero::seenArea(const QQuickItem* item)
{
    if (!item || !item->window())
        return {};
    QRectF seen(QPointF(0, 0), item->window()->size());
    for (const QQuickItem* at = item; at; at = at->parentItem()) {
        if (!at->isVisible())
            return {};
        if (at->clip())
            seen &= sceneRect(at);
    }
    return seen;
}

void PhotoHero::routerChanged()
{
    const bool shown = !m_pageKey.isEmpty() && m_router.configuration().pageKeys().contains(m_pageKey);
    if (m_phase == Phase::Waiting)
        shown ? open() : setPhase(Phase::Idle);
    else if ((m_phase == Phase::Opening || m_phase == Phase::Open) && !shown)
        close();
}

void PhotoHero::open()
{
    if (m_reducedMotion || !flight(false, true)) {
        // Nothing to fly from: the gallery's fade alone shows it.
        setPhase(Phase::Open);
        return;
    }
    hideTile(true);
    setPhase(Phase::Opening);
    m_spring.jumpTo(0);
    frame();
    m_spring.setTarget(1);
}

void PhotoHero::close()
{
    m_spring.stop();
    const bool midway = m_phase == Phase::Opening;
    // Flying back starts where the proxy is, or where the photo shows now.
    m_closingFrom = midway ? m_rect : m_photo ? sceneRect(m_photo) : QRectF();
    if (!midway && m_shownTag != m_tag) {
        // Another photo shows: it flies back only to a tile of its own.
        hideTile(false);
        setTile(nullptr, QString());
        emit tileWanted(m_shownTag);
    }
    if (m_reducedMotion || !flight(true, true)) {
        setPhase(Phase::Idle);
        return;
    }
    hideTile(true);
    setPhase(Phase::Closing);
    m_spring.jumpTo(1);
    frame();
    m_spring.setTarget(0);
}

std::optional<HeroFlight> PhotoHero::flight(bool back, bool starting) const
{
    if (!m_tile || !m_picture)
        return std::nullopt;
    const QRectF tile = sceneRect(m_tile);
    // Whether the tile is seen counts as a flight starts: the layout may hide
    // its page under the gallery before the photo lands.
    const QRectF seen = starting ? seenArea(m_tile) : tile;
    if (back)
        return HeroGeometry::flight(tile, seen, m_tileRadius, m_closingFrom.size(), m_closingFrom);
    if (!m_viewport)
        return std::nullopt;
    return HeroGeometry::flight(tile, seen, m_tileRadius,
        QSizeF(m_picture->implicitWidth(), m_picture->implicitHeight()), sceneRect(m_viewport));
}

void PhotoHero::frame()
{
    if (!isFlying())
        return;
    // Both ends are read again on every frame: the tile's list may move.
    const std::optional<HeroFlight> path = flight(m_phase == Phase::Closing, false);
    if (!path) {
        m_spring.stop();
        land();
        return;
    }
    m_rect = path->rectAt(m_spring.value());
    m_radius = path->radiusAt(m_spring.value());
    emit frameChanged();
}

void PhotoHero::land()
{
    if (m_phase == Phase::Opening)
        setPhase(Phase::Open);
    else if (m_phase == Phase::Closing)
        setPhase(Phase::Idle);
}

void PhotoHero::setPhase(Phase phase)
{
    if (phase == Phase::Idle) {
        hideTile(false);
        m_pageKey.clear();
        m_photo.clear();
        m_viewport.clear();
    }
    if (m_phase == phase)
        return;
    m_phase = phase;
    emit flightChanged();
}

void PhotoHero::hideTile(bool hidden)
{
    // The tile's place stays empty while the photo is away from it.
    if (!m_tile)
        return;
    const bool isHidden = m_tile->property("heroAway").toBool();
    if (isHidden == hidden)
        return;
    m_tile->setProperty("heroAway", hidden);
}

} // namespace tavlo
