#include "screens/console/LogConsolePageObject.h"

namespace tavlo {

LogConsolePageObject::LogConsolePageObject(const PageContext& context)
    : m_router(context.router)
    , m_console(new LogConsoleState(this))
{
    // Events logged while the page is open wait for its refresh button.
    m_console->refresh();
}

LogConsolePageObject::~LogConsolePageObject() = default;

} // namespace tavlo
