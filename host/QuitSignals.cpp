#include "QuitSignals.h"

#include <QSocketNotifier>
#include <QtDebug>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstddef>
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

// What each signal did before, given back when the watch ends.
std::array<struct sigaction, kQuitSignals.size()> previousActions {};

void takeSignals()
{
    struct sigaction action { };
    action.sa_handler = &onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kQuitSignals.size(); ++i) {
        ::sigaction(kQuitSignals[i], nullptr, &previousActions[i]);
        // One ignored from the start (nohup, a shell's background job) stays ignored.
        if (previousActions[i].sa_handler != SIG_IGN)
            ::sigaction(kQuitSignals[i], &action, nullptr);
    }
}

void giveSignalsBack()
{
    for (std::size_t i = 0; i < kQuitSignals.size(); ++i)
        ::sigaction(kQuitSignals[i], &previousActions[i], nullptr);
}

} // namespace

QuitSignals::QuitSignals(QObject* parent)
    : QObject(parent)
{
    int ends[2];
    if (readEnd != -1 || ::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("QuitSignals could not open its pipe: the quit signals keep their actions");
        return;
    }
    readEnd = ends[0];
    writeEnd = ends[1];
    m_notifier = new QSocketNotifier(readEnd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignals::drainPipe);
    takeSignals();
}

QuitSignals::~QuitSignals()
{
    if (!m_notifier)
        return;
    giveSignalsBack();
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
