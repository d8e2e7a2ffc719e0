#pragma once
// The signals that end a session's program (SIGTERM and SIGHUP at a logout, SIGINT for Ctrl+C in a
// terminal) turned into an orderly end on the event loop: the handler only writes the signal's
// number into a pipe, which the loop reads, so that nothing runs inside the handler that is not
// safe there. A second such signal ends the program at once, as it would without this. A signal
// that the program was started with ignored stays ignored.

#include <QObject>
#include <vector>

class QSocketNotifier;

namespace tavix {

class EndingSignals : public QObject {
    Q_OBJECT
public:
    // Catches the signals for as long as the object lives (one at a time in a process).
    explicit EndingSignals(QObject* parent = nullptr);
    ~EndingSignals() override;

signals:
    // One of the signals came; told on the event loop.
    void received(int signal);

private:
    int pipe_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
    // The signals caught here, which the end of the object gives back to their default.
    std::vector<int> caught_;
};

} // namespace tavix
