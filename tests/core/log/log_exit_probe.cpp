#include "core/log/LoggerSetup.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

struct WarnsAtExit {
    WarnsAtExit() = default;
    WarnsAtExit(const WarnsAtExit&) = delete;
    WarnsAtExit& operator=(const WarnsAtExit&) = delete;
    ~WarnsAtExit() { qWarning("warned after the logger"); }
};

} // namespace

// Routes Qt's messages into the logger and ends. A static made after Qt's own
// and before the logger warns while it is destroyed, after the logger: the
// warning must reach standard error instead of the destroyed logger.
int main(int argc, char* argv[])
{
    const QCoreApplication app(argc, argv);
    qInfo("starting");
    static const WarnsAtExit warnsAtExit;
    const QTemporaryDir directory;
    tavlo::initLogger(directory.path());
    return 0;
}
