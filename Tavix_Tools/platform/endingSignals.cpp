#include "platform/endingSignals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace tavix {

namespace {

constexpr std::array endingSignals = {SIGTERM, SIGHUP, SIGINT};

// The write end of the pipe, read by the handler: a plain int set before the handler is installed.
volatile sig_atomic_t signalPipe = -1;

void onSignal(int signal)
{
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    if (signalPipe >= 0) [[maybe_unused]]
        const ssize_t n = ::write(signalPipe, &number, 1);
    errno = saved;
}

} // namespace

EndingSignals::EndingSignals(QObject* parent)
    : QObject(parent)
{
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    signalPipe = pipe_[1];
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        unsigned char number = 0;
        while (::read(pipe_[0], &number, 1) == 1)
            emit received(number);
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Once caught, the next one of a kind ends the program at once: an end that hangs can be forced.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signal : endingSignals) {
        // One ignored when the program started stays ignored: nohup, or a shell's background job,
        // asked that it keep running whatever the terminal does.
        struct sigaction inherited {};
        if (::sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN)
            continue;
        if (::sigaction(signal, &action, nullptr) == 0)
            caught_.push_back(signal);
    }
}

EndingSignals::~EndingSignals()
{
    for (const int signal : caught_)
        ::signal(signal, SIG_DFL);
    signalPipe = -1;
    for (const int fd : pipe_)
        if (fd >= 0)
            ::close(fd);
}

} // namespace tavix
