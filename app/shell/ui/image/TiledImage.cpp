/*
 * Loads an image on a worker and hands its strips to the scene graph. setSource bumps a generation
 * counter, clears the old strips and starts load. load's result reaches accept only if the item
 * still lives and the generation is still current. accept sets the status and stores the strips,
 * and updatePaintNode rebuilds the node tree whenever m_stripsChanged is set.
 */
#include "shell/ui/image/TiledImage.h"

#include "core/errors/Detach.h"
#include "core/util/RunOnWorker.h"
#include "shell/ui/image/TiledImageSlices.h"

#include <QPointer>
#include <QQuickWindow>
#include <QSGImageNode>

namespace tavlo {

TiledImage::TiledImage(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

TiledImage::~TiledImage() = default;

void TiledImage::setSource(const QUrl& source)
{
    if (m_source == source)
        return;
    m_source = source;
    emit sourceChanged();
    // Taken before the load starts, so a later setSource makes this load's answer stale.
    const int generation = ++m_generation;
    m_strips.clear();
    m_stripsChanged = true;
    m_width = m_height = 0;
    setImplicitSize(0, 0);
    m_status = source.isEmpty() ? Status::Null : Status::Loading;
    emit statusChanged();
    update();
    if (source.isLocalFile()) {
        // A failed load of the current source ends as Undecodable: accept gets default slices,
        // whose outcome is Undecodable.
        detach(load(source.toLocalFile(), generation), this, [this, generation](const Failure&) {
            if (generation == m_generation)
                accept({});
        });
    } else if (!source.isEmpty()) {
        // Only local files are read; any other URL is Undecodable at once.
        accept({});
    }
}

QCoro::Task<> TiledImage::load(QString path, int generation)
{
    // The item may be destroyed while the worker slices; the QPointer turns null then, and the
    // resumed coroutine stops.
    QPointer<TiledImage> guard(this);
    TiledImageSlices slices = co_await runOnWorker(&TiledImageSlices::sliceFile, std::move(path));
    if (!guard || generation != m_generation)
        co_return;
    accept(std::move(slices));
}

void TiledImage::accept(TiledImageSlices slices)
{
    switch (slices.outcome) {
    case TiledImageSlices::Outcome::Undecodable:
        m_status = Status::Undecodable;
        break;
    case TiledImageSlices::Outcome::TooLarge:
        m_status = Status::TooLarge;
        break;
    case TiledImageSlices::Outcome::Ready:
        m_status = Status::Ready;
        m_width = slices.width;
        m_height = slices.height;
        m_strips = std::move(slices.strips);
        m_stripsChanged = true;
        setImplicitSize(m_width, m_height);
        update();
        break;
    }
    emit statusChanged();
}

QSGNode* TiledImage::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    // Unchanged strips and an existing tree: keep the tree as it is.
    if (!m_stripsChanged && old)
        return old;
    m_stripsChanged = false;
    // Deleting the old root drops its child image nodes, and with them the textures they own; no
    // strips leaves nothing drawn.
    delete old;
    if (m_strips.isEmpty())
        return nullptr;
    auto* root = new QSGNode;
    qreal top = 0;
    for (const QImage& strip : std::as_const(m_strips)) {
        QSGImageNode* node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setTexture(window()->createTextureFromImage(strip));
        node->setFiltering(QSGTexture::Linear);
        node->setRect(QRectF(0, top, strip.width(), strip.height()));
        root->appendChildNode(node);
        // Each strip sits right under the last: strips 4096 and 1000 high cover 0–4096 and
        // 4096–5096.
        top += strip.height();
    }
    return root;
}

} // namespace tavlo
