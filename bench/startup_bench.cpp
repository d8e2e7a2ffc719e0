// Start-up time: from the start of a process to its first window shown on screen, for the
// application (one new document window: this program in its child mode, linked like the
// application) and, in the same run, for a bare QApplication with an empty QMainWindow linked with
// Qt Widgets alone (bare_window, next to this program). Each iteration starts a fresh process that
// reports on its pipe when its window is exposed; the time up to that report is the figure.
// Run under a display, e.g.: xvfb-run -a build/bench/startup_bench
#include "app/DocumentWindow.h"
#include "app/Tavix2App.h"
#include "app/launchQueue.h"

#include <QApplication>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string selfPath;
std::string barePath;
std::string configHome;

// Tells the parent once the window is on screen, then leaves at once: the teardown is no part
// of the figure.
class ExposeReporter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            const char byte = '1';
            [[maybe_unused]] auto n = ::write(STDOUT_FILENO, &byte, 1);
            std::_Exit(0);
        }
        return false;
    }
};

int runApplication(int argc, char** argv)
{
    QApplication app(argc, argv);
    ExposeReporter reporter;
    tavix::setApplicationIdentity();
    tavix::prepareApplication(app);
    // The program's own road: its launch queue opens the window from the event loop.
    tavix::LaunchQueue queue;
    QObject::connect(&queue, &tavix::LaunchQueue::shown, [&](tavix::DocumentWindow* window) {
        if (!window->windowHandle())
            QCoreApplication::exit(2);
        else
            window->windowHandle()->installEventFilter(&reporter);
    });
    queue.add({});
    return app.exec();
}

// Starts a program (with an argument, or none) and returns the seconds until it reported its window.
double timeChild(const std::string& program, const char* argument)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return -1;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        ::setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
        ::execl(program.c_str(), program.c_str(), argument, static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    ::close(fds[1]);
    char byte = 0;
    const auto n = ::read(fds[0], &byte, 1);
    const auto end = std::chrono::steady_clock::now();
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (n != 1)
        return -1;
    return std::chrono::duration<double>(end - start).count();
}

void startup(benchmark::State& state, const std::string& program, const char* argument)
{
    for (auto _ : state) {
        const double seconds = timeChild(program, argument);
        if (seconds < 0) {
            state.SkipWithError("the child showed no window (is there a display?)");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_StartupBareMainWindow(benchmark::State& state)
{
    startup(state, barePath, nullptr);
}
void BM_StartupApplication(benchmark::State& state)
{
    startup(state, selfPath, "--app");
}

BENCHMARK(BM_StartupBareMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3);
BENCHMARK(BM_StartupApplication)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--app") == 0)
        return runApplication(argc, argv);
    char path[4096];
    const auto len = ::readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (len <= 0)
        return 1;
    selfPath.assign(path, static_cast<std::size_t>(len));
    barePath = selfPath.substr(0, selfPath.rfind('/') + 1) + "bare_window";
    QTemporaryDir config;
    configHome = config.path().toStdString();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
