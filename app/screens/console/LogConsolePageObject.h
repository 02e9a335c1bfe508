#pragma once

#include "core/log/LogConsoleState.h"
#include "shell/router/MainRouter.h"
#include "shell/router/PageCatalog.h"

#include <QObject>

namespace tavlo {

// What LogConsolePage.qml is made with: the router and the console's state,
// which holds the logger's recent events as they were when the page opened.
class LogConsolePageObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(tavlo::MainRouter* router MEMBER m_router CONSTANT)
    Q_PROPERTY(tavlo::LogConsoleState* logConsole MEMBER m_console CONSTANT)

public:
    explicit LogConsolePageObject(const PageContext& context);
    ~LogConsolePageObject() override;

private:
    MainRouter* m_router;
    LogConsoleState* m_console;
};

} // namespace tavlo
