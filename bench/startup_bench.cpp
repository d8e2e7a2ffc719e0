// Start-up time: from the start of a process to its first window shown on screen, for the
// application (one new document window) and, in the same run, for a bare QApplication with an
// empty QMainWindow. Each iteration starts a fresh process (this program in a child mode) that
// reports on its pipe when its window is exposed; the time up to that report is the figure.
// Run under a display, e.g.: xvfb-run -a build/bench/startup_bench
#include "app/Tavix2App.h"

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

int runChild(int argc, char** argv, bool application)
{
    QApplication app(argc, argv);
    ExposeReporter reporter;
    QWidget* window = nullptr;
    if (application) {
        tavix::setApplicationIdentity();
        tavix::prepareApplication(app);
        tavix::openLaunchWindows({});
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMainWindow*>(w))
                window = w;
    } else {
        auto* bare = new QMainWindow;
        bare->resize(1200, 800);
        bare->show();
        window = bare;
    }
    if (!window || !window->windowHandle())
        return 2;
    window->windowHandle()->installEventFilter(&reporter);
    return app.exec();
}

// Starts a child in the given mode and returns the seconds until it reported its window.
double timeChild(const char* mode)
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
        ::execl(selfPath.c_str(), selfPath.c_str(), mode, static_cast<char*>(nullptr));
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

void startup(benchmark::State& state, const char* mode)
{
    for (auto _ : state) {
        const double seconds = timeChild(mode);
        if (seconds < 0) {
            state.SkipWithError("the child showed no window (is there a display?)");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_StartupBareMainWindow(benchmark::State& state) { startup(state, "--bare"); }
void BM_StartupApplication(benchmark::State& state) { startup(state, "--app"); }

BENCHMARK(BM_StartupBareMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3);
BENCHMARK(BM_StartupApplication)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--bare") == 0)
        return runChild(argc, argv, false);
    if (argc == 2 && std::strcmp(argv[1], "--app") == 0)
        return runChild(argc, argv, true);
    char path[4096];
    const auto len = ::readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (len <= 0)
        return 1;
    selfPath.assign(path, static_cast<std::size_t>(len));
    QTemporaryDir config;
    configHome = config.path().toStdString();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
