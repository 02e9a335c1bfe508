#pragma once

#include "screens/drafts/DraftListModel.h"
#include "shell/router/MainRouter.h"
#include "shell/router/PageCatalog.h"

#include <QObject>

namespace tavlo {

// What DraftPage.qml is made with: the router (which reopens a draft in
// the compose card) and the drafts, following the account activity's
// posting states.
class DraftPageObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(tavlo::MainRouter* router MEMBER m_router CONSTANT)
    Q_PROPERTY(tavlo::DraftListModel* drafts READ drafts CONSTANT)

public:
    // Throws std::invalid_argument without the draft box or the account activity.
    explicit DraftPageObject(const PageContext& context);
    ~DraftPageObject() override;

    DraftListModel* drafts() const { return m_drafts; }

private:
    MainRouter* m_router;
    DraftListModel* m_drafts;
};

} // namespace tavlo
