/*
 * Turns SIGTERM and SIGHUP into a Qt signal. The constructor makes a socket pair and installs a
 * handler that writes the signal number as one byte into one end. A QSocketNotifier watches the
 * other end, and readSignal emits endRequested from the event loop. The ends live in a file-level
 * array, hence one object at a time; the destructor restores default handling before closing them.
 */
#include "lexicon/SessionEnd.h"

#include <QSocketNotifier>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {
// [0] is written by the handler, [1] read by the event loop.
int signalPipe[2] = {-1, -1};

#ifdef Q_OS_UNIX
void onSignal(int number)
{
    // write may change errno while the interrupted code may be reading it, so it is restored.
    const int saved = errno;
    const char byte = char(number);
    // When the buffer is full the byte is lost, but the earlier bytes still waiting already carry
    // a request.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
    errno = saved;
}

void handle(int number, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls that the signal interrupts resume instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(number, &action, nullptr);
}
#endif
} // namespace

SessionEnd::SessionEnd(QObject *parent) : QObject(parent)
{
#ifdef Q_OS_UNIX
    // If the pair cannot be made, no handler is installed and both signals keep their default
    // action.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    // A flood of signals never blocks the handler.
    ::fcntl(signalPipe[0], F_SETFL, ::fcntl(signalPipe[0], F_GETFL) | O_NONBLOCK);
    m_notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SessionEnd::readSignal);
    handle(SIGTERM, onSignal);
    handle(SIGHUP, onSignal);
#endif
}

SessionEnd::~SessionEnd()
{
#ifdef Q_OS_UNIX
    if (signalPipe[0] < 0)
        return;
    // The handlers go first, so that none writes into a closed or reused descriptor.
    handle(SIGTERM, SIG_DFL);
    handle(SIGHUP, SIG_DFL);
    delete m_notifier;
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    // Reset to -1 so that the check above sees no pair.
    signalPipe[0] = signalPipe[1] = -1;
#endif
}

void SessionEnd::readSignal()
{
#ifdef Q_OS_UNIX
    char byte = 0;
    if (::read(signalPipe[1], &byte, 1) == 1)
        emit endRequested(int(byte));
#endif
}
