#pragma once

#include "screens/filter/FilterPageController.h"
#include "shell/router/MainRouter.h"
#include "shell/router/PageCatalog.h"

#include <QObject>

namespace tavlo {

// What FilterPage.qml is made with: the router and the controller over the
// stored rules.
class FilterPageObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(tavlo::MainRouter* router MEMBER m_router CONSTANT)
    Q_PROPERTY(tavlo::FilterPageController* controller MEMBER m_controller CONSTANT)

public:
    // Without the filter rules it shows none and stores nothing.
    explicit FilterPageObject(const PageContext& context);
    ~FilterPageObject() override;

private:
    MainRouter* m_router;
    FilterPageController* m_controller;
};

} // namespace tavlo
