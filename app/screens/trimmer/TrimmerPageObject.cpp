/*
 * Builds the GIF maker page's object. The trimmer state gets the video and the trimmer folder;
 * when a GIF is finished, this page is popped and the GIF's path is handed back as its result.
 */
#include "screens/trimmer/TrimmerPageObject.h"

#include "core/util/ExportedGif.h"
#include "data/store/AppDirectories.h"

#include <QDir>

#include <stdexcept>

namespace tavlo {

namespace {

QString gifFolder(const PageContext& context)
{
    // Checked before the state is made, so no page is built without a place for its GIFs.
    if (context.documentsFolder.isEmpty())
        throw std::invalid_argument("The GIF maker needs the documents folder");
    return QDir(context.documentsFolder).filePath(QLatin1String(AppDirectories::kTrimmerFolder));
}

} // namespace

TrimmerPageObject::TrimmerPageObject(const TrimmerPageRequest& request, const PageContext& context)
    : m_router(context.router)
    , m_pageKey(context.pageKey)
    , m_state(new TrimmerViewState(request.videoPath, gifFolder(context), this))
{
    connect(m_state, &TrimmerViewState::gifReady, this, [this](const QString& path) {
        // Without a router the result is dropped and the page stays open.
        if (m_router)
            m_router->popWithResult(m_pageKey, QVariant::fromValue(ExportedGif {path}));
    });
}

TrimmerPageObject::~TrimmerPageObject()
{
    // The trimmer is disposed here, before the state, a child of this object, is deleted in
    // QObject's destructor.
    m_state->trimmer()->dispose();
}

} // namespace tavlo
