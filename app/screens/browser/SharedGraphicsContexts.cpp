#include <QCoreApplication>

namespace tavlo {
namespace {

// The in-app browser's engine, loaded with its first page, draws with a
// graphics context shared from the application's start, which only a flag
// set before the application object exists gives. Every program built on
// App may show that page, so App sets the flag as it loads; it costs
// nothing until the engine comes.
const bool kSharedContexts = [] {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return true;
}();

} // namespace
} // namespace tavlo
