#pragma once
// The windows that starts of the program ask for (its own start, and what later starts hand over),
// opened from the program's own event loop. A request read while a dialog runs its loop (a box
// waiting for OK, the question of a quit, a file dialog) waits until that loop has ended, so that no
// box opens inside another and no window appears under a quit that is closing every window. New
// windows open a few a second at most, and no more items wait than the program would open anyway.
// While items wait the program does not quit: a window handed over during a quit cancels the quit.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <deque>
#include <memory>
#include <optional>

class QEventLoopLocker;

namespace tavix {

class DocumentWindow;

class LaunchQueue : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype maxWaiting = 256;
    // The least time between two new windows.
    static constexpr int windowIntervalMs = 200;

    explicit LaunchQueue(QObject* parent = nullptr);
    ~LaunchQueue() override;

    // Whether this many more items fit.
    bool canTake(qsizetype items) const { return qsizetype(waiting_.size()) + items <= maxWaiting; }
    // The files to open, or a new document for an empty list. False, and nothing taken, when they
    // do not fit.
    bool add(const QStringList& files);
    qsizetype waiting() const { return qsizetype(waiting_.size()); }

signals:
    // A window of an item came to the front: a new one, or the one that shows the file already.
    void shown(DocumentWindow* window);

private:
    void step();

    std::deque<std::optional<QString>> waiting_;
    QTimer timer_;
    QElapsedTimer sinceWindow_;
    std::unique_ptr<QEventLoopLocker> keepRunning_;
};

} // namespace tavix
