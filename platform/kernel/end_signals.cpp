#include "platform/kernel/end_signals.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace platform::kernel {
namespace {

// The pipe's two ends; the handler needs the writing end without a call.
std::array<int, 2> endSignalPipe = {-1, -1};

void writeSignal(int signal) {
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // A full pipe already holds a request to end; nothing is lost by dropping this one.
    [[maybe_unused]] const ssize_t written = ::write(endSignalPipe[1], &number, 1);
    errno = savedErrno;
}

} // namespace

int RouteEndSignalsToPipe() {
    if (endSignalPipe[0] >= 0) return endSignalPipe[0];
    // A write to a connection whose other end has gone (the display's, once
    // its server has ended) fails instead of killing the process, so that
    // the library that wrote ends the process its own way.
    ::signal(SIGPIPE, SIG_IGN);
    if (::pipe2(endSignalPipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        endSignalPipe = {-1, -1};
        return -1;
    }
    struct sigaction action {};
    action.sa_handler = writeSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
    return endSignalPipe[0];
}

int TakeEndSignal(int descriptor) {
    unsigned char number = 0;
    return ::read(descriptor, &number, 1) == 1 ? number : 0;
}

} // namespace platform::kernel
