#include "QuitSignals.h"

#include <QSocketNotifier>
#include <QtDebug>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace tavlo {

namespace {

constexpr std::array kQuitSignals {SIGTERM, SIGINT, SIGHUP};

// The pipe's ends; the handler reaches them only through these.
volatile sig_atomic_t readEnd = -1;
volatile sig_atomic_t writeEnd = -1;

extern "C" void onQuitSignal(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    // A full pipe already holds a quit: the byte can be dropped.
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
    errno = savedErrno;
}

void setHandlers(void (*handler)(int))
{
    struct sigaction action { };
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kQuitSignals)
        ::sigaction(signal, &action, nullptr);
}

} // namespace

QuitSignals::QuitSignals(QObject* parent)
    : QObject(parent)
{
    int ends[2];
    if (readEnd != -1 || ::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("QuitSignals could not open its pipe: the quit signals keep their default action");
        return;
    }
    readEnd = ends[0];
    writeEnd = ends[1];
    m_notifier = new QSocketNotifier(readEnd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignals::drainPipe);
    setHandlers(&onQuitSignal);
}

QuitSignals::~QuitSignals()
{
    if (!m_notifier)
        return;
    setHandlers(SIG_DFL);
    ::close(readEnd);
    ::close(writeEnd);
    readEnd = -1;
    writeEnd = -1;
}

void QuitSignals::drainPipe()
{
    char bytes[16];
    while (::read(readEnd, bytes, sizeof bytes) > 0) { }
    emit quitRequested();
}

} // namespace tavlo
