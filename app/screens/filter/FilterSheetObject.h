#pragma once

#include "screens/filter/FilterSheetController.h"
#include "shell/router/MainRouter.h"
#include "shell/router/PageCatalog.h"

#include <QObject>

namespace tavlo {

// What FilterSheet.qml is made with: the router and the controller of the
// rules for the request's status.
class FilterSheetObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(tavlo::MainRouter* router MEMBER m_router CONSTANT)
    Q_PROPERTY(tavlo::FilterSheetController* controller MEMBER m_controller CONSTANT)

public:
    // Without the filter rules it shows none and stores nothing.
    FilterSheetObject(const FilterSheetRequest& request, const PageContext& context);
    ~FilterSheetObject() override;

private:
    MainRouter* m_router;
    FilterSheetController* m_controller;
};

} // namespace tavlo
