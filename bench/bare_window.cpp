// The yardstick of the start-up benchmark: a bare QApplication with an empty QMainWindow, linked
// with Qt Widgets alone. It writes one byte to stdout once its window is exposed, then leaves.
#include <QApplication>
#include <QMainWindow>
#include <QWindow>

#include <cstdlib>
#include <unistd.h>

namespace {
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
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ExposeReporter reporter;
    QMainWindow window;
    window.resize(1200, 800);
    window.show();
    window.windowHandle()->installEventFilter(&reporter);
    return app.exec();
}
