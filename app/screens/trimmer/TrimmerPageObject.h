#pragma once

#include "shell/router/MainRouter.h"
#include "shell/router/PageCatalog.h"
#include "trimmer/TrimmerViewState.h"

#include <QObject>

namespace tavlo {

// What TrimmerPage.qml is made with: the GIF maker's state for the video
// and the way back to the page that opened it with the GIF.
class TrimmerPageObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(tavlo::MainRouter* router MEMBER m_router CONSTANT)
    Q_PROPERTY(QString pageKey MEMBER m_pageKey CONSTANT)
    Q_PROPERTY(tavlo::TrimmerViewState* viewState MEMBER m_state CONSTANT)

public:
    // The GIFs go into the "Trimmer" folder of the documents. Throws
    // std::invalid_argument without the documents folder.
    TrimmerPageObject(const TrimmerPageRequest& request, const PageContext& context);
    ~TrimmerPageObject() override;

    TrimmerViewState* viewState() const { return m_state; }

private:
    MainRouter* m_router;
    QString m_pageKey;
    TrimmerViewState* m_state;
};

} // namespace tavlo
